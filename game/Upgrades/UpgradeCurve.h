#pragma once
#include <string>
#include <vector>

// The keys of the three upgrades that the battle applies; the menu's buttons must use the same
// texts for a purchase to reach the battle.
inline constexpr const char* kWarehouseUpgradeParam = "WarehouseUpgradeParam";
inline constexpr const char* kBaseHealthUpgradeParam = "BaseHealthUpgradeParam";
inline constexpr const char* kTurretDamageUpgradeParam = "TurretDamageUpgradeParam";

// One upgrade as designed: what each level costs and what it is worth. The upgrade button shows
// ValueAt(bought level) and the battle applies that same value, so a bought level is never shown
// without being felt.
struct UpgradeCurve {
    std::string key;
    // The value at level 0 and the increase per level.
    float startValue = 0;
    float step = 0;
    // Entry L is the price of going from level L to L + 1; its length is the number of levels.
    std::vector<int> costs;

    float ValueAt(float level) const { return startValue + level * step; }
    int Levels() const { return static_cast<int>(costs.size()); }
};
