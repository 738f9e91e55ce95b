#pragma once
#include <filesystem>

#include "content/Readers/ItemAssets.h"

namespace content {

// The car item and the gun item the merge phase of every level opens with, as
// data/starter.json names them.
struct StartingItems {
    struct Item {
        MergeItemData::ItemType type = MergeItemData::ItemType::None;
        int level = 0;
    };
    Item car;
    Item gun;

    // Read on first use from the data folder; a bad file throws a DataError.
    static const StartingItems& Loaded();
};

// Reads and checks starter.json of the data folder `root`, whose car and gun name a car item
// and a gun item of `items`; throws a DataError.
StartingItems ReadStartingItems(const std::filesystem::path& root, const ItemNames& items);

} // namespace content
