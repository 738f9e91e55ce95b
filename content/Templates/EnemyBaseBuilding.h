#pragma once
#include <vector>

#include "content/Readers/EnemyDesign.h"
#include "engine/math/Vec3.h"
#include "game/Gameplay/Enemies/EnemyWave.h"

namespace eng {
class GameObject;
}
class PlayerHealth;

namespace content {

// One enemy base of a level, standing at `at`: a red fortress that releases its waves at
// `playerBase` once it is hit, with its health, its fires and ruin, the loot bar over it and the
// gate its units come out of, facing the player's side.
eng::GameObject* AddEnemyBaseBuilding(eng::GameObject& battlefield, const EnemyDesign& design,
                                      const EnemyDesign::Base& base, eng::Vec3 at, PlayerHealth* playerBase);

// The waves of a base as it releases them, with the units' templates and values.
std::vector<EnemyWave> EnemyWavesOf(const EnemyDesign& design, const EnemyDesign::Base& base);

} // namespace content
