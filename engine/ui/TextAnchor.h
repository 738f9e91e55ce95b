#pragma once
#include "engine/math/Vec2.h"

namespace eng {

// Where content sits inside a rectangle: text in a label, children in a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The anchor as fractions of the rectangle: (0, 1) for the upper left, (0.5, 0.5) for the middle.
constexpr Vec2 AnchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

} // namespace eng
