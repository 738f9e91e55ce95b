#include "content/Interface/HeroLines.h"

#include <string>

#include "content/Readers/BattleTuning.h"
#include "content/Readers/ItemAssets.h"
#include "game/Gameplay/Guns/GunTitles.h"

namespace content {

namespace {
using ItemType = MergeItemData::ItemType;

// A line per level of the kind's chain, named as the battle calls it (`NameOf(level)`), or by
// the item's own name where the battle has none.
template <class Names>
std::vector<HeroLine> LinesOf(ItemType type, Names NameOf) {
    std::vector<HeroLine> lines;
    for (int level = 1; level <= ItemAssets::LevelsOf(type); ++level) {
        const MergeItemData& item = ItemAssets::Get(type, level);
        const std::string name = NameOf(level);
        lines.push_back({item.icon.name, name.empty() ? item.itemName : name, "Board level " + std::to_string(level)});
    }
    return lines;
}

// A car item of level n drives out as the tuning's car n - 1, named by the look it wears.
std::string CarName(int level) {
    const auto& cars = Tuning().cars;
    return level >= 1 && level <= static_cast<int>(cars.size()) ? cars[static_cast<size_t>(level - 1)].look : "";
}
} // namespace

std::vector<HeroLine> CarLines() {
    return LinesOf(ItemType::Auto, CarName);
}

std::vector<HeroLine> GunLines() {
    return LinesOf(ItemType::Weapon, GunTitles::Name);
}

} // namespace content
