#pragma once
#include <vector>

#include "content/Readers/FieldDesign.h"
#include "content/Readers/Worlds.h"
#include "game/Levels/LevelConfig.h"
#include "game/Levels/WorldConfig.h"

namespace content {

// The game's worlds in playing order, each level with its own template and its battlefield built
// into it, made once from the worlds' designs; a bad data file throws a DataError.
const std::vector<const WorldConfig*>& Worlds();

// The reward of a level of Worlds(); nothing for an unknown one.
LevelReward RewardOf(const LevelConfig* level);
// The battlefield of a level of Worlds(); the first level's for an unknown one.
const FieldDesign& FieldOf(const LevelConfig* level);

} // namespace content
