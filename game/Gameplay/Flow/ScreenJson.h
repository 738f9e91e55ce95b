#pragma once
#include <nlohmann/json.hpp>

#include "engine/math/Vec3.h"

// Where a world point shows on the screen through the main camera, as a state dump gives it:
// [x, y] in pixels from the bottom left (where an input event must land to touch it), or null
// without a camera or behind it.
nlohmann::json ScreenJson(eng::Vec3 world);

namespace eng {
class RectTransform;
}
// The centre of an interface element on the screen, the same way.
nlohmann::json ScreenJson(const eng::RectTransform& element);
