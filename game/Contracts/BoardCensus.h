#pragma once
#include <map>
#include <utility>
#include <vector>

#include "game/Contracts/TaskRequirement.h"
#include "game/Merge/MergeItemData.h"

class MergeableObject;

// What the board holds for contracts: how many items of each kind and level it has. Only items
// that are really there count: one merged away this frame or already flying to a contract is
// gone for the census, so a contract can never be ready on items that will not reach it, and one
// still flying into its slot counts from its landing on. The button's looks, the state dump and
// the tap's check all read this one census.
class BoardCensus {
public:
    // The board's countable items in board order; none without a board.
    static std::vector<MergeableObject*> Items();
    // A census of the board as it is now.
    static BoardCensus Take();

    int Count(const MergeItemData* item) const;
    // Whether the board holds what the entry asks for.
    bool Holds(const TaskRequirement::RequiredItemEntry& entry) const;
    // For each entry of the contract in order, whether the board holds it on items of its own:
    // an entry held sets its items aside, so a later entry of the same item needs more.
    std::vector<bool> HeldEntries(const TaskRequirement& task) const;
    // Whether the board holds everything the contract asks for, each entry on its own items.
    bool Satisfies(const TaskRequirement& task) const;

private:
    // Sets aside what the entry asks for.
    void Consume(const TaskRequirement::RequiredItemEntry& entry);

    using Key = std::pair<MergeItemData::ItemType, int>;
    static Key KeyOf(const MergeItemData& item) { return {item.type, item.level}; }
    std::map<Key, int> counts_;
};
