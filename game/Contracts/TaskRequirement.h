#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

class MergeItemData;
class TaskExecutorBase;

// A contract: the items the player hands in from the board, how likely it is offered, what it
// waits for and whether it comes back. A configuration asset, fixed for the whole run; a contract
// is known by the identity of its asset, never by its title.
class TaskRequirement {
public:
    // One item asked for: matched on the board by kind and level, `count` times.
    struct RequiredItemEntry {
        const MergeItemData* item = nullptr;
        int32_t count = 1;
    };

    // The asset's own name. Construct contracts carry their item in it ("CreateCar2").
    std::string name;

    std::string taskName;
    eng::Sprite taskIcon;
    std::vector<RequiredItemEntry> requiredItems;
    // Weight in the random offer; below 1 keeps the contract out of it.
    int32_t dropChance = 0;
    bool isDependent = false;
    const TaskRequirement* prerequisiteTask = nullptr;
    eng::Ref<TaskExecutorBase> executorTemplate;
    bool isRepeated = false;
};
