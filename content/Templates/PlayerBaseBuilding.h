#pragma once
#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
}

namespace content {

struct PlayerBaseValues;

// The player's base building of a battlefield, standing at `at` behind the spot where cars come
// out: its health (the level is lost when it falls), fires that light up as it is hurt, a heal
// glow, and the ruin that replaces it when it is destroyed.
eng::GameObject* AddPlayerBaseBuilding(eng::GameObject& battlefield, const PlayerBaseValues& values, eng::Vec3 at);

} // namespace content
