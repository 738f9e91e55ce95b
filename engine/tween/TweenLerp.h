/*
 * Gives float, Vec2, Vec3 and Color the same two operations under shared names, so templated code
 * can blend or add values without knowing their type.
 */
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace eng {

// Interpolation without clamping, so overshooting curves (back, elastic) go past the end.
inline float TweenLerp(float a, float b, float t) {
    // From 10 to 20, t = 1.1 gives 21.
    return a + (b - a) * t;
}
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline Color TweenLerp(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

inline float TweenAdd(float a, float b) {
    return a + b;
}
inline Vec2 TweenAdd(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 TweenAdd(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color TweenAdd(Color a, Color b) {
    // Alpha is summed like the other channels and nothing is clamped: 0.8 + 0.5 gives 1.3.
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

} // namespace eng
