#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/Readers/ContractCatalogue.h"
#include "content/Readers/EnemyDesign.h"

namespace content {

// What winning a level pays.
struct LevelReward {
    int money = 0;
    int upgradePoints = 0;
};

// One level as the designer wrote it, whole in one entry: its name, its reward, the contracts it
// deals and its enemy bases.
struct LevelDesign {
    std::string name;
    LevelReward reward;
    std::vector<const TaskRequirement*> contracts;
    std::vector<EnemyDesign::Base> bases;
};
// One world as the designer wrote it.
struct WorldDesign {
    std::string name;
    std::string picture;
    std::vector<LevelDesign> levels;
};
// Reads and checks worlds.json of the data folder `root`, whose levels name contracts of
// `contracts` and enemy bases following plans of `plans`; throws a DataError. Level names are
// unique across the worlds, and every level has at least one enemy base.
std::vector<WorldDesign> ReadWorlds(const std::filesystem::path& root, const ContractCatalogue::Names& contracts,
                                    const EnemyDesign::Names& plans);
// The same, against the game's own contracts and wave plans.
std::vector<WorldDesign> ReadWorlds(const std::filesystem::path& root);
// The game's worlds as read from the data folder, once; a bad file throws a DataError.
const std::vector<WorldDesign>& WorldDesigns();

} // namespace content
