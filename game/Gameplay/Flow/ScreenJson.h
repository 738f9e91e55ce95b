#pragma once
#include <nlohmann/json.hpp>

#include "engine/math/Vec3.h"

// Where a world point shows on the screen through the main camera, as a state dump gives it:
// [x, y] in pixels from the bottom left (where an input event must land to touch it), or null
// without a camera or behind it.
nlohmann::json ScreenJson(eng::Vec3 world);

namespace eng {
class RectTransform;
class Transform;
} // namespace eng
// The centre of an interface element on the screen, the same way.
nlohmann::json ScreenJson(const eng::RectTransform& element);
// The screen rectangle [x, y, width, height] of an interface element.
nlohmann::json ScreenRectJson(const eng::RectTransform& element);
// The screen rectangle that a box of `size` centred on `centre` in the local space of `t` covers
// through the main camera; null without a camera or when a corner is behind it.
nlohmann::json ScreenRectJson(const eng::Transform& t, eng::Vec3 centre, eng::Vec3 size);
