/*
 * Counts the board's items by type and level and decides from the counts which entries of a
 * contract can be met. The counts are a snapshot: Take fills them in one pass over Items, and
 * later changes on the board need a new census.
 */
#include "game/Contracts/BoardCensus.h"

#include <algorithm>

#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"

std::vector<MergeableObject*> BoardCensus::Items() {
    std::vector<MergeableObject*> items;
    GridManager* grid = GridManager::Instance();
    if (!grid) return items;
    for (const auto& slot : grid->Slots()) {
        MergeableObject* item = slot ? slot->CurrentObject() : nullptr;
        // Take dereferences the item data without a check of its own and relies on this test.
        if (item && item->ItemData() && item->IsOnBoard()) items.push_back(item);
    }
    return items;
}

BoardCensus BoardCensus::Take() {
    BoardCensus census;
    for (MergeableObject* item : Items()) ++census.counts_[KeyOf(*item->ItemData())];
    return census;
}

int BoardCensus::Count(const MergeItemData* item) const {
    if (!item) return 0;
    auto it = counts_.find(KeyOf(*item));
    return it == counts_.end() ? 0 : it->second;
}

// An entry without an item is never held, so a contract with such an entry is never satisfied.
bool BoardCensus::Holds(const TaskRequirement::RequiredItemEntry& entry) const {
    return entry.item && Count(entry.item) >= entry.count;
}

void BoardCensus::Consume(const TaskRequirement::RequiredItemEntry& entry) {
    if (entry.item) counts_[KeyOf(*entry.item)] -= entry.count;
}

// Works on a copy, so the census itself stays unchanged. With three items of a kind and two
// entries asking for 2 each, the first is held and leaves 1, so the second is not. An entry that
// is not held sets nothing aside.
std::vector<bool> BoardCensus::HeldEntries(const TaskRequirement& task) const {
    BoardCensus left = *this;
    std::vector<bool> held;
    held.reserve(task.requiredItems.size());
    for (const auto& entry : task.requiredItems) {
        held.push_back(left.Holds(entry));
        if (held.back()) left.Consume(entry);
    }
    return held;
}

bool BoardCensus::Satisfies(const TaskRequirement& task) const {
    const std::vector<bool> held = HeldEntries(task);
    // With no entries all_of gives true, so a contract that asks for nothing is satisfied.
    return std::all_of(held.begin(), held.end(), [](bool h) { return h; });
}
