/*
 * Offers stateless scalar clamping, blending, stepping, rounding and comparing; Lerp and
 * InverseLerp go through Clamp01, so neither runs past its ends.
 */
#pragma once
#include <algorithm>
#include <climits>
#include <cmath>

namespace eng {

// Scalar helpers the game code reaches for constantly.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    // A NaN fails both tests and comes back unchanged.
    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends give 0 instead of a division by zero. The ends may run downwards: from 10 to 0, a
    // value of 2.5 gives 0.75.
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
    static float MoveTowards(float cur, float target, float maxDelta) {
        // The last step lands exactly on the target: from 0 to 10 by 3 goes 3, 6, 9, 10.
        return std::fabs(target - cur) <= maxDelta ? target : cur + (target > cur ? maxDelta : -maxDelta);
    }
    // The nearest int to a wide sum, so a balance at its top stays there instead of overflowing.
    static constexpr int ClampToInt(long long v) {
        return v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : static_cast<int>(v));
    }
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    static int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    static bool Approximately(float a, float b) {
        // The tolerance is 1e-6 up to a magnitude of 1 and grows with the values beyond it, to
        // about 0.001 at 1000.
        return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
    }
};

} // namespace eng
