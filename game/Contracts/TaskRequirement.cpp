/*
 * Raises a contract's events and matches board items to its entries.
 */
#include "game/Contracts/TaskRequirement.h"

#include "game/Merge/MergeItemData.h"

const eng::RunEvent<const TaskRequirement*> TaskRequirement::OnAnyTaskCompleted;

void TaskRequirement::Completed(eng::RectTransform* target, std::function<void()> onComplete) const {
    OnCompleted.Raise(this, target, onComplete);
    OnAnyTaskCompleted.Raise(this);
}

bool TaskRequirement::Answers(const RequiredItemEntry& entry, const MergeItemData* item) {
    // A null on either side never matches, so an entry without an item stays unmet.
    return entry.item && item && entry.item->IsSameItem(*item);
}
