#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RunEvent.h"
#include "engine/ui/Sprite.h"

namespace eng {
class RectTransform;
}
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
    // The contract, the rectangle the handed-in items fly to, and what to call once the effect
    // has been carried out.
    using CompletedEvent = eng::RunEvent<const TaskRequirement*, eng::RectTransform*, std::function<void()>>;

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

    // The executors of this contract listen here; like every run event its listeners belong
    // to the run, while the asset itself outlives runs.
    CompletedEvent OnCompleted;
    // Every contract handed in anywhere, raised right after its own OnCompleted.
    static const eng::RunEvent<const TaskRequirement*> OnAnyTaskCompleted;

    // Raises OnCompleted, then OnAnyTaskCompleted, both inside the call: the executor starts its
    // effect and calls `onComplete` when it is done.
    void Completed(eng::RectTransform* target, std::function<void()> onComplete) const;
    // Whether an executor listens to this contract.
    bool HasExecutor() const { return OnCompleted.Count() > 0; }
    // Whether a board item of this kind and level answers `entry`.
    static bool Answers(const RequiredItemEntry& entry, const MergeItemData* item);
};
