#pragma once
#include <filesystem>
#include <vector>

#include "content/ItemAssets.h"

namespace content {

// An item the board of a level starts with, as data/starter.json places it.
struct StarterItem {
    MergeItemData::ItemType type = MergeItemData::ItemType::None;
    int level = 0;
    // The slot in board order.
    int slot = 0;

    // Read on first use from the data folder; a bad file throws a DataError.
    static const std::vector<StarterItem>& Loaded();
};

// Reads and checks starter.json of the data folder `root`, whose entries name items of `items`
// and put at most one item in a slot of a board of `slots`; throws a DataError.
std::vector<StarterItem> ReadStarterItems(const std::filesystem::path& root, const ItemNames& items, int slots);

} // namespace content
