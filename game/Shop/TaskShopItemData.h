#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Sprite.h"

class TaskRequirement;

// One offer of the contract shop, a configuration asset. A purchase is saved under `itemName`,
// so renaming an offer loses its purchase.
struct TaskShopItemData {
    std::string itemName;
    std::string description;
    eng::Sprite icon;
    int32_t price = 0;
    // The contract the purchase adds to every level.
    const TaskRequirement* taskUnlocked = nullptr;
};
