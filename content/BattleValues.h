#pragma once
#include <string>

namespace content {

// The player's base as every level template builds it.
struct PlayerBaseValues {
    float startHealth = 500;
    float resistancePercent = 0;
    // Health fraction at or below which the base burns.
    float damagePercentToShowFire = 0.3f;
};

// Start values of the battle modifiers; every factor is above 0.
struct ModifierValues {
    float plusDamageBullet = 1;
    float plusDamageBumper = 1;
    bool isNeedBumper = false;
    float fireRateMultiplier = 1;
    float plusSpeed = 1;
    float plusRadius = 1;
    bool isOily = false;
    bool isHell = false;
};

// content/data/battle.json: {"playerBase": {...}, "modifiers": {...}} with the members above.
struct BattleValues {
    PlayerBaseValues playerBase;
    ModifierValues modifiers;
};

// The values of content/data/battle.json, read and checked on first use.
const BattleValues& Battle();

// Reads and checks the text of a battle file; `file` names it in the messages. Throws DataError
// on a bad value.
BattleValues ParseBattleValues(const std::string& text, const std::string& file);

} // namespace content
