#pragma once
#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
}

// Where a gun or a bullet aims on a target: the middle of its collider when it has one, else its
// position. Units stand on their feet, so aiming at their position from a roof would strike the
// ground in front of them.
eng::Vec3 AimPoint(const eng::GameObject& target);
