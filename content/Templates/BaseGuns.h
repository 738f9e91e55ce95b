#pragma once
#include "engine/math/Vec3.h"

#include <vector>

namespace eng {
class GameObject;
}

namespace content {

// The row of deploy points on the player's base, each a pad with its deploy flash, with the gun
// spawner that fills them and the battle's keeper for base guns.
void AddBaseGuns(eng::GameObject& base, const std::vector<eng::Vec3>& points);

} // namespace content
