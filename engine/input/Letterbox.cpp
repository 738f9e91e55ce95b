#include "engine/input/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

Rect Letterbox::Fit(Vec2 screen, float aspect) {
    const Rect whole{0, 0, screen.x, screen.y};
    if (aspect <= 0 || screen.x <= 0 || screen.y <= 0) return whole;
    // Whole pixels keep the area's edges and the viewport on the same pixels as the interface.
    const float widthAtFullHeight = std::round(screen.y * aspect);
    if (widthAtFullHeight < screen.x) {
        const float w = std::max(widthAtFullHeight, 1.0f);
        return {std::floor((screen.x - w) * 0.5f), 0, w, screen.y};
    }
    const float h = std::clamp(std::round(screen.x / aspect), 1.0f, screen.y);
    return {0, std::floor((screen.y - h) * 0.5f), screen.x, h};
}

} // namespace eng
