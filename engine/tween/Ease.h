#pragma once

namespace eng {

// Easing curves: how a tween's progress (0..1 of its time) maps to progress of its value. The
// "Back" curves overshoot their ends a little; "Elastic" and "Bounce" swing around the end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

struct Easing {
    // The curve at t in 0..1; every curve gives 0 at 0 and 1 at 1.
    static float Evaluate(Ease ease, float t);
};

} // namespace eng
