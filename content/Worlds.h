#pragma once
#include <vector>

#include "game/Levels/LevelConfig.h"
#include "game/Levels/WorldConfig.h"

namespace content {

// The game's worlds in playing order, each with its levels.
const std::vector<const WorldConfig*>& Worlds();

// What winning a level pays.
struct LevelReward {
    int money = 0;
    int upgradePoints = 0;
};
// The reward of a level of Worlds(); nothing for an unknown one.
LevelReward RewardOf(const LevelConfig* level);

} // namespace content
