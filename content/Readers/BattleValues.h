#pragma once
#include "game/Gameplay/Health/ModifierValues.h"

namespace content {

class DataEntry;

// The player's base as every level template builds it.
struct PlayerBaseValues {
    float startHealth = 500;
    float resistancePercent = 0;
    // Health fraction at or below which the base burns.
    float damagePercentToShowFire = 0.3f;
};

// data/battle.json: {"playerBase": {...}, "modifiers": {...}} with the members above.
struct BattleValues {
    PlayerBaseValues playerBase;
    ModifierValues modifiers;
};

// The values of data/battle.json, read and checked on first use; a bad file throws a DataError.
const BattleValues& Battle();

// Reads and checks the top value of a battle file; throws a DataError.
BattleValues ReadBattleValues(const DataEntry& file);

} // namespace content
