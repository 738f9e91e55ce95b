#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Gameplay/Save/UpgradeEntry.h"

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
    // Why the record must not be written as it is (an upgrade level UpgradeEntry::IsLevel refuses,
    // infinity say, which JSON would write as null), else empty: nothing the reader would refuse
    // is ever written.
    std::string WriteRefusal() const;
    // Builds a record from any member order; a missing member keeps the fresh record's value.
    // Reading is strict: throws, naming the member, when the text is no object or a member is not
    // of its type or not within what the game can hold: the indices and balances whole numbers
    // that fit an int, the flags true or false, the names text, and an upgrade level a number that
    // UpgradeEntry::IsLevel takes. Indices past the content are the menu's to bring back.
    static GameSaveData FromJson(const nlohmann::ordered_json& json);
    // The record in a file's decrypted text: as FromJson, and refused (thrown) when the text is no
    // JSON or nests deeper than any record does.
    static GameSaveData Parse(std::string_view text);

    // index + 1 as shown to the player, for any index the record can hold.
    static std::string Ordinal(int index);
};
