/*
 * Finds the main camera once at creation, then each frame points the object's forward axis away
 * from it.
 */
#include "game/Gameplay/Health/LookAtCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"

namespace {
constexpr float kSameSpot = 0.00001f;
}

void LookAtCamera::OnCreate() {
    if (eng::Camera* cam = eng::Camera::main())
        _camera = cam->gameObject();
    else
        eng::Log::Error("LookAtCamera: no main camera to face");
}

void LookAtCamera::OnUpdate() {
    eng::GameObject* cam = _camera.Get();
    if (!cam) return;
    const eng::Vec3 d = cam->transform().position() - transform().position();
    const float length = d.Length();
    // d points towards the camera, so dividing by minus its length gives a unit vector away from
    // it.
    if (length > kSameSpot) transform().SetForward(d * (-1.0f / length));
}
