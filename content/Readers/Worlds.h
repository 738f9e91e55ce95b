#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/Readers/ContractCatalogue.h"
#include "content/Templates/Battlefield.h"
#include "game/Levels/LevelConfig.h"
#include "game/Levels/WorldConfig.h"

namespace content {

// The game's worlds in playing order, each with its levels, as data/worlds.json lists them.
// Read on first use; a bad file throws a DataError.
const std::vector<const WorldConfig*>& Worlds();

// What winning a level pays.
struct LevelReward {
    int money = 0;
    int upgradePoints = 0;
};
// The reward of a level of Worlds(); nothing for an unknown one.
LevelReward RewardOf(const LevelConfig* level);

// One level as the designer wrote it: its reward and the contracts it deals.
struct LevelDesign {
    LevelReward reward;
    std::vector<const TaskRequirement*> contracts;
};
// One world as the designer wrote it.
struct WorldDesign {
    std::string name;
    std::string picture;
    BattlefieldLook look;
    std::vector<LevelDesign> levels;
};
// Reads and checks worlds.json of the data folder `root`, whose levels name contracts of
// `contracts`; throws a DataError.
std::vector<WorldDesign> ReadWorlds(const std::filesystem::path& root, const ContractCatalogue::Names& contracts);
// The same, against the game's own contracts.
std::vector<WorldDesign> ReadWorlds(const std::filesystem::path& root);
// The designs Worlds() was made from, read once.
const std::vector<WorldDesign>& WorldDesigns();

} // namespace content
