#pragma once
#include <vector>

#include "game/Merge/MergeItemData.h"

namespace content {

// Every board item of the game: the six resources at levels 1 to 5, the guns at levels 1 to 4,
// the cars at levels 1 to 3 and the chest, each chained to its next level.
class ItemAssets {
public:
    using ItemType = MergeItemData::ItemType;

    static constexpr int kResourceLevels = 5;
    static constexpr int kWeaponLevels = 4;
    static constexpr int kAutoLevels = 3;

    // The item of this kind and level, or null when the game has none.
    static const MergeItemData* Find(ItemType type, int level);
    // Like Find, for items content knows exist.
    static const MergeItemData& Get(ItemType type, int level);
    static const std::vector<const MergeItemData*>& All();
    // The levels a kind has (1 for the chest, 0 for none).
    static int LevelsOf(ItemType type);
    static const std::vector<ItemType>& Resources();
};

} // namespace content
