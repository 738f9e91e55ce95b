#include "content/Interface/HeroLines.h"

#include <string>

#include "content/Readers/ItemAssets.h"

namespace content {

namespace {
using ItemType = MergeItemData::ItemType;

const std::vector<std::string> kCarNames{"Jeep", "Truck", "Van"};
const std::vector<std::string> kGunNames{"Minigun", "Flamer", "Mortar", "Blaster"};

// A line per level of the kind's chain, named as the battle calls it.
std::vector<HeroLine> LinesOf(ItemType type, const std::vector<std::string>& names) {
    std::vector<HeroLine> lines;
    for (int level = 1; level <= ItemAssets::LevelsOf(type); ++level) {
        const MergeItemData& item = ItemAssets::Get(type, level);
        const size_t i = static_cast<size_t>(level - 1);
        lines.push_back(
            {item.icon.name, i < names.size() ? names[i] : item.itemName, "Board level " + std::to_string(level)});
    }
    return lines;
}
} // namespace

std::vector<HeroLine> CarLines() {
    return LinesOf(ItemType::Auto, kCarNames);
}

std::vector<HeroLine> GunLines() {
    return LinesOf(ItemType::Weapon, kGunNames);
}

} // namespace content
