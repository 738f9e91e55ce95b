#pragma once
#include "engine/math/Vec3.h"

namespace eng {

// A half line: an origin and a unit direction.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace eng
