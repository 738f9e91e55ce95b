/*
 * Builds, combines, blends and applies rotations, turning degrees into radians on the way in and
 * back on the way out. Euler is a product of three AngleAxis turns, and EulerAngles undoes it by
 * measuring roll against an Euler rotation built without any. The vector product assumes unit
 * length, which Normalized restores.
 */
#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
} // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    // A quaternion stores half the angle: 90 degrees about Y gives y and w both about 0.707.
    float h = degrees * kDegToRad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vec3::Up()) * AngleAxis(xDeg, Vec3::Right()) * AngleAxis(zDeg, Vec3::Forward());
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.SqrLength() < 1e-12f) return Identity();
    Vec3 r = Vec3::Cross(up, f);
    // When forward lies along up their cross product vanishes, so another axis replaces up:
    // looking straight up crosses Z with f, and right becomes -X.
    if (r.SqrLength() < 1e-12f) r = Vec3::Cross(Vec3{0, 0, 1} == f ? Vec3{1, 0, 0} : Vec3{0, 0, 1}, f);
    r = r.Normalized();
    Vec3 u = Vec3::Cross(f, r);
    // Rotation matrix with columns r, u, f to a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch takes the root for a component that is large enough to divide by, w here and x,
    // y or z below, with s four times that component. No rotation at all has a trace of 3, so s =
    // 4 and w = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = Dot(a, b);
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For turns less than about 3.6 degrees apart the sine below nears zero, so a straight blend,
    // normalized, replaces it.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quat::Angle(Quat a, Quat b) {
    // The absolute value treats q and -q as equal, and the cap keeps rounding above 1 from making
    // acos return NaN.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : Identity();
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): yaw about Y, pitch about X, roll about Z.
    Vec3 f = *this * Vec3::Forward();
    Vec3 u = *this * Vec3::Up();
    // Positive pitch tips forward downwards, hence the minus; the clamp keeps rounding from
    // pushing asin out of its range.
    float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f)) * kRadToDeg;
    float yaw = std::atan2(f.x, f.z) * kRadToDeg;
    Quat noRoll = Euler(pitch, yaw, 0);
    Vec3 u0 = noRoll * Vec3::Up();
    Vec3 r0 = noRoll * Vec3::Right();
    // Roll is the angle from the up of the unrolled rotation to the real one, measured in the
    // plane across forward.
    float roll = std::atan2(-Vec3::Dot(u, r0), Vec3::Dot(u, u0)) * kRadToDeg;
    auto wrap = [](float a) { return a < 0 ? a + 360.0f : a; };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

} // namespace eng
