#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace eng {

// How big one canvas unit is on the screen. With ScaleWithScreenSize the canvas is laid out for
// the reference resolution (a 1080 x 1920 portrait phone) and scaled to the real screen, so an
// element keeps its share of the screen on any size.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // ConstantPixelSize: canvas units per pixel.
    float scaleFactor = 1;
    Vec2 referenceResolution{1080, 1920};
    // 0 follows the screen's width, 1 its height, values between blend the two (logarithmically).
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFor(Vec2 screenSize) const;
};

} // namespace eng
