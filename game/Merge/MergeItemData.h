#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Sprite.h"

// One kind of board item at one level, chained to the item two of these merge into. Items are
// told apart by kind and level only: two assets with the same pair are the same item.
class MergeItemData {
public:
    enum class ItemType : int32_t {
        None = 0,
        Rubber = 1,
        Metal = 2,
        Fuel = 3,
        Food = 4,
        Ammo = 5,
        Water = 6,
        Weapon = 7,
        Auto = 8,
        Chest = 9,
    };

    // The asset's own name ("Rubber1"), as content knows it.
    std::string name;
    std::string itemName;
    ItemType type = ItemType::None;
    int32_t level = 0;
    // The picture shown on the board.
    eng::Sprite icon;
    const MergeItemData* nextLevelData = nullptr;
    // For cars the player base's car template, for guns the gun the car switches on.
    int32_t spawnIndex = 0;

    // Same kind and same level.
    bool IsSameItem(const MergeItemData& other) const;

    static const char* TypeName(ItemType type);
};
