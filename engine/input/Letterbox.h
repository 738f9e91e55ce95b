#pragma once
#include "engine/math/Vec2.h"
#include "engine/ui/Rect.h"

namespace eng {

// Where a play area of fixed proportions sits on a screen of any shape: the largest such
// rectangle that fits, centred, on whole pixels. The rest of the screen is bars, beside the area
// on a screen wider than the area, above and below it on a taller one.
class Letterbox {
public:
    // `aspect` is the area's width over its height; 0 or less takes the whole screen.
    static Rect Fit(Vec2 screen, float aspect);
};

} // namespace eng
