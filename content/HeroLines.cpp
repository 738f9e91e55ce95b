/*
 * Lists the cars and guns for the heroes window, one line per board level, pairing a fixed name
 * with the picture of the merge item at that level.
 */
#include "content/HeroLines.h"

#include <string>

#include "content/ItemAssets.h"

namespace content {

namespace {
using ItemType = MergeItemData::ItemType;

// Levels count from 1 and names from 0, so each table needs an entry for every level of its kind.
const char* const kCarNames[] = {"Jeep", "Truck", "Van"};
const char* const kGunNames[] = {"Minigun", "Flamer", "Mortar", "Blaster"};

HeroLine LineOf(ItemType type, int level, const char* name) {
    const MergeItemData* item = ItemAssets::Find(type, level);
    // A level without an item still gets its line, with an empty icon name.
    return {item ? item->icon.name : "", name, "Board level " + std::to_string(level)};
}
} // namespace

std::vector<HeroLine> CarLines() {
    std::vector<HeroLine> lines;
    for (int level = 1; level <= ItemAssets::kAutoLevels; ++level)
        lines.push_back(LineOf(ItemType::Auto, level, kCarNames[level - 1]));
    return lines;
}

std::vector<HeroLine> GunLines() {
    std::vector<HeroLine> lines;
    for (int level = 1; level <= ItemAssets::kWeaponLevels; ++level)
        lines.push_back(LineOf(ItemType::Weapon, level, kGunNames[level - 1]));
    return lines;
}

} // namespace content
