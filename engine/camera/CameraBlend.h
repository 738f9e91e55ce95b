#pragma once

namespace eng {

// How the main camera moves from one virtual camera to the next.
enum class BlendCurve { Cut, Linear, EaseIn, EaseOut, EaseInOut };

struct CameraBlend {
    float duration = 2.0f; // seconds
    BlendCurve curve = BlendCurve::EaseInOut;

    // The share of the way done after `elapsed` seconds, 0..1.
    float Weight(float elapsed) const;
};

} // namespace eng
