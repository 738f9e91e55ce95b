/*
 * Builds lists of offsets for shakes and punches: a zero, one entry per swing, and a closing zero
 * that brings the value back to its start. Both kinds take their swing count from the same helper;
 * shakes pick random directions, while punches alternate along one line.
 */
#include "engine/tween/TweenPaths.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace eng {

namespace {
// Ten swings per second over 0.5 seconds give 5. Short or zero input still gives 2, so there is at
// least one swing each way and the divisions by n are valid.
int Swings(float duration, int vibrato) {
    return std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
}

// A random unit direction within the axes that may move.
Vec3 RandomDirection(Vec3 mask) {
    for (int tries = 0; tries < 8; ++tries) {
        Vec3 d{Random::Range(-1.0f, 1.0f) * mask.x, Random::Range(-1.0f, 1.0f) * mask.y,
               Random::Range(-1.0f, 1.0f) * mask.z};
        // Very short draws are rejected because their direction is poorly defined. After eight of
        // them the mask's own diagonal is used.
        if (d.SqrLength() > 1e-4f) return d.Normalized();
    }
    return Vec3{mask.x, mask.y, mask.z}.Normalized();
}

// The opposite of `d`, turned by up to `degrees` within the axes that may move.
Vec3 Turned(Vec3 d, Vec3 mask, float degrees) {
    Vec3 back = -d;
    float angle = Random::Range(-degrees, degrees);
    int axes = (mask.x != 0) + (mask.y != 0) + (mask.z != 0);
    // With a single free axis the only way to turn is straight back.
    if (axes < 2 || angle == 0) return back;
    Vec3 axis;
    // Two free axes turn about the fixed one, which keeps the result in their plane: mask (1, 1,
    // 0) gives axis (0, 0, 1). With three, the cross product gives a random axis perpendicular to
    // the swing.
    if (axes == 2)
        axis = {mask.x == 0 ? 1.0f : 0.0f, mask.y == 0 ? 1.0f : 0.0f, mask.z == 0 ? 1.0f : 0.0f};
    else
        axis = Vec3::Cross(back, RandomDirection(mask)).Normalized();
    if (axis.SqrLength() < 1e-6f) return back;
    return (Quat::AngleAxis(angle, axis) * back).Normalized();
}
} // namespace

std::vector<Vec3> TweenPaths::Shake(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    const Vec3 mask{strength.x != 0 ? 1.0f : 0.0f, strength.y != 0 ? 1.0f : 0.0f, strength.z != 0 ? 1.0f : 0.0f};
    const int n = Swings(duration, vibrato);
    std::vector<Vec3> out{Vec3::Zero()};
    Vec3 d = RandomDirection(mask);
    for (int i = 0; i < n; ++i) {
        if (i > 0) d = Turned(d, mask, Mathf::Clamp(randomness, 0.0f, 180.0f));
        // Five fading swings have sizes 1, 0.8, 0.6, 0.4 and 0.2.
        float size = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
        out.push_back(d * strength * size);
    }
    out.push_back(Vec3::Zero());
    return out;
}

std::vector<Vec3> TweenPaths::Punch(Vec3 punch, float duration, int vibrato, float elasticity) {
    const int n = Swings(duration, vibrato);
    const float back = Mathf::Clamp01(elasticity);
    std::vector<Vec3> out{Vec3::Zero()};
    for (int i = 0; i < n; ++i) {
        float size = 1.0f - static_cast<float>(i) / static_cast<float>(n);
        // Four swings with elasticity 0.5 scale the punch by 1, -0.375, 0.5 and -0.125.
        out.push_back(punch * (i % 2 == 0 ? size : -back * size));
    }
    out.push_back(Vec3::Zero());
    return out;
}

} // namespace eng
