#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Gameplay/UpgradeEntry.h"

// Everything the player has achieved, as one record. Other parts change its fields directly and
// then ask SaveManager to write the whole record.
struct GameSaveData {
    int worldIndex = 0;
    int levelIndex = 0;
    int playerMoney = 0;
    int upgradePoints = 0;
    std::vector<std::string> boughtTaskNames;
    std::vector<UpgradeEntry> upgrades;
    bool tutorialCompleted = false;
    bool contractTutorialCompleted = false;

    bool operator==(const GameSaveData&) const = default;

    // The members in the order the file keeps them.
    nlohmann::ordered_json ToJson() const;
    // Builds a record from any member order; a missing member keeps the fresh record's value.
    // Throws when the text is no object or a member has the wrong type.
    static GameSaveData FromJson(const nlohmann::ordered_json& json);
};
