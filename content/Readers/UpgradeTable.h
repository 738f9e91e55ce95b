#pragma once
#include <string_view>
#include <vector>

#include "game/Upgrades/UpgradeCurve.h"

namespace content {

class DataEntry;

// The upgrade table of data/upgrades.json, read by the menu's upgrade buttons (prices, shown
// values) and by the battle (applied values) alike:
//   {"upgrades": [{"key": "BaseHealthUpgradeParam", "startValue": 1, "step": 0.25,
//                  "costs": [1, 2, 3, 4, 5]}, ...]}
// - "WarehouseUpgradeParam": the open board slots; each level frees one more (step 1).
// - "BaseHealthUpgradeParam", "TurretDamageUpgradeParam": factors on the base's start health and
//   on the bullets' damage; level 0 is the battle as its template sets it (startValue 1) and
//   every level adds `step` (above 0).
// Every key appears once and all three are present. Read on first use; a bad file throws a
// DataError.
const std::vector<UpgradeCurve>& UpgradeTable();
// The entry of a key, or nullptr.
const UpgradeCurve* FindUpgrade(std::string_view key);

// Reads and checks the top value of an upgrade file; throws a DataError.
std::vector<UpgradeCurve> ReadUpgradeTable(const DataEntry& file);

} // namespace content
