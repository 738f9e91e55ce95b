#pragma once
#include "engine/core/Component.h"
#include "engine/input/Screen.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Ray.h"

namespace eng {

// A perspective camera at its object's placement, looking along the object's forward with the
// object's right on the right of the screen. It shows the world in the screen's play area. Screen
// points are pixels from the bottom-left corner of the whole screen, y up; the screen is the
// window's drawable size, or 540 x 960 without a window.
class Camera final : public Component {
public:
    // The camera tagged "MainCamera", else the first active camera; null when there is none.
    static Camera* main();

    // Vertical field of view in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float nearClip() const { return near_; }
    float farClip() const { return far_; }
    void SetClipPlanes(float nearZ, float farZ);
    // Where the camera draws, in screen pixels: the play area.
    Rect pixelRect() const { return Screen::playArea(); }
    float aspect() const;

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    // x, y in screen pixels; z is the distance in front of the camera (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The ray from the near plane through a screen point, away from the camera.
    Ray ScreenPointToRay(Vec2 screen) const;
    // The world point at screen (x, y) and `distance` in front of the camera.
    Vec3 ScreenToWorldPoint(Vec2 screen, float distance) const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
};

} // namespace eng
