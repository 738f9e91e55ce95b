#pragma once
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A panel whose colour runs smoothly from one edge to the opposite one, drawn as a single quad:
// a backdrop that blends into a lighter horizon costs one screen of fill, not a stack of bands.
// The graphic's own colour tints both ends (a button tint, a fade).
class GradientImage : public Graphic {
public:
    enum class Direction { BottomToTop, LeftToRight };

    Color startColor = Color::White();
    Color endColor = Color::White();
    Direction direction = Direction::BottomToTop;
    // Rounded corners, in canvas units.
    float cornerRadius = 0;

    void Populate(UiDrawList& list, Color drawColor) const override;
};

} // namespace eng
