/*
 * Maps between the world and screen pixels from the object's transform, the field of view and the
 * play area. WorldToScreenPoint and ScreenPointToRay do the same arithmetic in opposite
 * directions, so a change to one needs the matching change in the other. Activation puts the
 * camera in the set that main() searches.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/ScreenPicker.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/ActiveSet.h"

namespace eng {

Camera* Camera::main() {
    const auto& all = ActiveSet<Camera>::All();
    for (Camera* c : all)
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return all.empty() ? nullptr : all.front();
}

void Camera::SetFieldOfView(float degrees) {
    // At 0 degrees the tangent of the half angle is 0, and WorldToScreenPoint divides by it;
    // towards 180 it grows without bound.
    fieldOfView_ = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetClipPlanes(float nearZ, float farZ) {
    near_ = std::max(nearZ, 1e-3f);
    // Measured from the near plane already clamped above: planes of 5 and 2 become 5 and 5.001.
    far_ = std::max(farZ, near_ + 1e-3f);
}

void Camera::OnActivate() {
    ActiveSet<Camera>::Add(this);
    // From now on pointer events also reach 3D objects under the pointer.
    ScreenPicker::InstallInEventSystem();
}

void Camera::OnDeactivate() {
    ActiveSet<Camera>::Remove(this);
}

Mat4 Camera::viewMatrix() const {
    // Rows: right, up and backward, so the camera looks down -Z as GL expects while the
    // object's right stays on the right of the screen.
    const Transform& t = transform();
    Quat q = t.rotation();
    Vec3 r = q * Vec3::Right(), u = q * Vec3::Up(), b = -(q * Vec3::Forward());
    Vec3 e = t.position();
    Mat4 m;
    m.m[0][0] = r.x;
    m.m[1][0] = r.y;
    m.m[2][0] = r.z;
    // The first index is the column, so m[3] holds the translation. Negating each axis dotted with
    // the position puts the camera itself at the origin.
    m.m[3][0] = -Vec3::Dot(r, e);
    m.m[0][1] = u.x;
    m.m[1][1] = u.y;
    m.m[2][1] = u.z;
    m.m[3][1] = -Vec3::Dot(u, e);
    m.m[0][2] = b.x;
    m.m[1][2] = b.y;
    m.m[2][2] = b.z;
    m.m[3][2] = -Vec3::Dot(b, e);
    m.m[0][3] = 0;
    m.m[1][3] = 0;
    m.m[2][3] = 0;
    m.m[3][3] = 1;
    return m;
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1;
}

Mat4 Camera::projectionMatrix() const {
    return Mat4::Perspective(fieldOfView_, aspect(), near_, far_);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Transform& t = transform();
    Quat q = t.rotation();
    Vec3 d = world - t.position();
    float depth = Vec3::Dot(d, q * Vec3::Forward());
    float x = Vec3::Dot(d, q * Vec3::Right()), y = Vec3::Dot(d, q * Vec3::Up());
    float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    // A point on the camera plane has no projection; keep it finite far off screen.
    float z = std::fabs(depth) < 1e-6f ? 1e-6f : depth;
    // With a 90 degree field of view tanHalf is 1, so a point 10 ahead and 5 up gets ndcY 0.5,
    // three quarters of the way up the picture.
    float ndcX = x / (z * tanHalf * aspect()), ndcY = y / (z * tanHalf);
    const Rect r = pixelRect();
    // The real depth is returned, not the substituted z. Points behind the camera come out
    // mirrored in x and y, so look at the sign of z before using them.
    return {r.x + (ndcX + 1) * 0.5f * r.width, r.y + (ndcY + 1) * 0.5f * r.height, depth};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Transform& t = transform();
    Quat q = t.rotation();
    float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    const Rect r = pixelRect();
    float ndcX = 2 * (screen.x - r.x) / r.width - 1, ndcY = 2 * (screen.y - r.y) / r.height - 1;
    Vec3 f = q * Vec3::Forward();
    Vec3 along = q * Vec3::Right() * (ndcX * tanHalf * aspect()) + q * Vec3::Up() * (ndcY * tanHalf) + f;
    Vec3 dir = along.Normalized();
    // `along` has a forward part of exactly 1, so scaling it by near_ lands on the near plane even
    // off centre; the normalized `dir` would fall short.
    return {t.position() + along * near_, dir};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, float distance) const {
    Ray r = ScreenPointToRay(screen);
    Vec3 f = transform().rotation() * Vec3::Forward();
    float perUnit = Vec3::Dot(r.direction, f);
    // `distance` counts along forward, so a slanted ray travels further: with perUnit 0.8, a
    // distance of 8 takes 10 units.
    return transform().position() + r.direction * (distance / std::max(perUnit, 1e-6f));
}

} // namespace eng
