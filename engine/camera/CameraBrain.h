#pragma once
#include "engine/camera/CameraBlend.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {

class Camera;
class VirtualCamera;

// Sits beside the main camera and places it where the live virtual camera is. When another
// virtual camera goes live, the camera moves from where it stands to the new placement over
// the blend's time and curve, following the target if it moves meanwhile. The first live
// camera is taken at once. Runs in the late update, after everything has moved.
class CameraBrain final : public Component {
public:
    const CameraBlend& defaultBlend() const { return blend_; }
    void SetDefaultBlend(CameraBlend b) { blend_ = b; }
    // Blends in real time, so they go on while the game is paused.
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool v) { ignoreTimeScale_ = v; }

    VirtualCamera* liveCamera() const { return live_.Get(); }
    bool isBlending() const { return blending_; }

protected:
    void OnLateUpdate() override;

private:
    void Place(Vec3 position, Quat rotation, float fov);

    CameraBlend blend_;
    bool ignoreTimeScale_ = false;
    Ref<VirtualCamera> live_;
    bool blending_ = false;
    float elapsed_ = 0;
    Vec3 fromPosition_;
    Quat fromRotation_;
    float fromFov_ = 60;
};

} // namespace eng
