#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/Readers/ItemAssets.h"

namespace content {
class DataEntry;
}

namespace content {

// The board's chest as data/chests.json describes it: its taps, the items one tap makes, its
// three pictures by taps left and the pool it draws from.
struct ChestDesign {
    struct Entry {
        MergeItemData::ItemType type = MergeItemData::ItemType::None;
        int level = 0;
        // The entry's weight in the draw, 0 to 100.
        int chance = 0;
    };
    int taps = 0;
    int itemsPerTap = 0;
    std::vector<std::string> pictures;
    std::vector<Entry> pool;

    // Read on first use from the data folder; a bad file throws a DataError.
    static const ChestDesign& Loaded();
};

// Reads and checks chests.json of the data folder `root`, whose pool names items of `items`;
// throws a DataError. A pool whose chances are all 0 is refused: its chest could make nothing.
ChestDesign ReadChestDesign(const std::filesystem::path& root, const ItemNames& items);
// A chest's pool: a list of {"item", "chance"} with some chance above 0.
std::vector<ChestDesign::Entry> ReadChestPool(const DataEntry& pool, const ItemNames& items);

} // namespace content
