/*
 * Each late update compares the live virtual camera with the remembered one, starts a blend when
 * they differ, and places the object and its Camera. The start placement stays fixed during a
 * blend while the target is read anew each frame.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace eng {

void CameraBrain::Place(Vec3 position, Quat rotation, float fov) {
    transform().SetPositionAndRotation(position, rotation);
    if (Camera* cam = GetComponent<Camera>()) cam->SetFieldOfView(fov);
}

void CameraBrain::OnLateUpdate() {
    VirtualCamera* target = VirtualCamera::Live();
    if (!target) {
        // Forgetting the live camera makes the next one count as the first, taken without a blend.
        live_.Reset();
        blending_ = false;
        return;
    }
    Camera* cam = GetComponent<Camera>();
    if (target != live_.Get()) {
        // The blend starts from wherever the camera stands now, even halfway through another.
        bool first = !live_;
        // `first` has to be read before this assignment, which makes live_ non-empty.
        live_ = target;
        fromPosition_ = transform().position();
        fromRotation_ = transform().rotation();
        fromFov_ = cam ? cam->fieldOfView() : target->fieldOfView();
        elapsed_ = 0;
        blending_ = !first && blend_.curve != BlendCurve::Cut && blend_.duration > 0;
    }
    const Transform& to = target->transform();
    if (!blending_) {
        Place(to.position(), to.rotation(), target->fieldOfView());
        return;
    }
    elapsed_ += ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    float w = blend_.Weight(elapsed_);
    Place(Vec3::Lerp(fromPosition_, to.position(), w), Quat::Slerp(fromRotation_, to.rotation(), w),
          Mathf::LerpUnclamped(fromFov_, target->fieldOfView(), w));
    // The frame that reaches the duration was placed at weight 1, so following the target directly
    // from the next frame causes no jump.
    if (elapsed_ >= blend_.duration) blending_ = false;
}

} // namespace eng
