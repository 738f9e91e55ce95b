/*
 * Checks the decision MergeRule::Decide takes for a dragged item and its target from item data
 * alone, without a board or an engine. One table holds the pairs with the expected outcome, and
 * one loop runs them all.
 */
#include <gtest/gtest.h>

#include "game/Merge/MergeItemData.h"
#include "game/Merge/MergeRule.h"

namespace {
using Type = MergeItemData::ItemType;
using Outcome = MergeRule::Outcome;

// Only the pointer to next is stored, so that item must outlive the result. This is why rubber2 is
// declared before the items that lead to it.
MergeItemData Item(Type type, int level, const MergeItemData* next = nullptr, int spawnIndex = 0) {
    MergeItemData d;
    d.type = type;
    d.level = level;
    d.nextLevelData = next;
    d.spawnIndex = spawnIndex;
    return d;
}

TEST(MergeRule, DecidesFromKindLevelAndChain) {
    const MergeItemData rubber2 = Item(Type::Rubber, 2);
    const MergeItemData rubber1 = Item(Type::Rubber, 1, &rubber2);
    // Another asset with the same kind and level is the same item, even without a chain of its own.
    const MergeItemData rubber1Twin = Item(Type::Rubber, 1);
    // Level and next item are those of rubber1, so only the kind can stop this pair from merging.
    const MergeItemData metal1 = Item(Type::Metal, 1, &rubber2);
    const MergeItemData gun = Item(Type::Weapon, 1, nullptr, 1);
    const MergeItemData car = Item(Type::Auto, 1, nullptr, 0);
    // The index comes from the rule's own constant, so the case still holds if that number
    // changes.
    const MergeItemData van = Item(Type::Auto, 3, nullptr, MergeRule::kTwoGunCarIndex);

    // The dragged item comes first, and the order matters: rubber1 has a next level and its twin
    // has none, so the same pair merges one way and slides back the other.
    struct Case {
        const char* what;
        const MergeItemData* dragged;
        const MergeItemData* target;
        Outcome expected;
    } cases[] = {
        {"equal items with a next level", &rubber1, &rubber1Twin, Outcome::Merge},
        {"the dragged item's chain decides", &rubber1Twin, &rubber1, Outcome::SlideBack},
        {"equal items at the top of the chain", &rubber2, &rubber2, Outcome::SlideBack},
        {"different levels", &rubber1, &rubber2, Outcome::SlideBack},
        {"different kinds", &rubber1, &metal1, Outcome::SlideBack},
        {"gun onto car", &gun, &car, Outcome::CarWithGun},
        {"car onto gun", &car, &gun, Outcome::CarWithGun},
        {"gun onto the two-gun car", &gun, &van, Outcome::LoadTwoGunCar},
        {"two-gun car onto a gun", &van, &gun, Outcome::LoadTwoGunCar},
        {"car onto car", &car, &van, Outcome::SlideBack},
        {"no data", nullptr, &rubber1, Outcome::SlideBack},
    };
    for (const auto& c : cases) EXPECT_EQ(MergeRule::Decide(c.dragged, c.target), c.expected) << c.what;
}
} // namespace
