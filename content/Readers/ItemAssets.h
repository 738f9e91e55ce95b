#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/Merge/MergeItemData.h"

namespace content {

// The names other data files call items by ("Rubber1", "Chest1"): kind and level.
using ItemNames = std::map<std::string, std::pair<MergeItemData::ItemType, int>, std::less<>>;

// Every board item of the game, as data/items.json chains them: one chain per kind, one item per
// level, each chained to its next level. Read on first use; a bad file throws a DataError.
class ItemAssets {
public:
    using ItemType = MergeItemData::ItemType;

    // The item of this kind and level, or null when the game has none.
    static const MergeItemData* Find(ItemType type, int level);
    // Like Find, for items content knows exist.
    static const MergeItemData& Get(ItemType type, int level);
    static const std::vector<const MergeItemData*>& All();
    // The levels a kind has (0 for none).
    static int LevelsOf(ItemType type);
    static const std::vector<ItemType>& Resources();
    // Every item by the name data files call it.
    static const ItemNames& Names();
};

// One kind's chain as the designer wrote it: the title ("Tyre" makes "Tyre 1", "Tyre 2", ...)
// and one picture a level.
struct ItemChain {
    MergeItemData::ItemType type = MergeItemData::ItemType::None;
    std::string title;
    std::vector<std::string> icons;
};
// Reads and checks items.json of the data folder `root`; throws a DataError.
std::vector<ItemChain> ReadItemChains(const std::filesystem::path& root);
ItemNames NamesOf(const std::vector<ItemChain>& chains);

} // namespace content
