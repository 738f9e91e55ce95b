/*
 * Builds the merge board through the shared fixture and checks how many slots the grid makes,
 * which of them stay locked and what the state dump says about them. Locked slots are compared as
 * a full list of indices, so a wrong position fails as well as a wrong count. An unlock counts
 * only when it comes before the grid is generated, and the tests cover both orders.
 */
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "tests/game/merge/MergeBoardFixture.h"

namespace {

using MergeGridTest = MergeBoardFixture;

std::vector<int> LockedIndices(GridManager& grid) {
    std::vector<int> locked;
    for (int i = 0; i < static_cast<int>(grid.Slots().size()); ++i)
        if (grid.Slots()[i]->IsLocked()) locked.push_back(i);
    return locked;
}

TEST_F(MergeGridTest, DefaultBoardLocksTheLastFourSlotsWithTheLockPicture) {
    BuildBoard();
    ASSERT_EQ(grid->Slots().size(), 16u);
    EXPECT_EQ(LockedIndices(*grid), (std::vector<int>{12, 13, 14, 15}));
    EXPECT_EQ(SlotAt(12).backgroundImage->sprite, eng::Sprite("🔒"));
    EXPECT_TRUE(SlotAt(11).backgroundImage->sprite.empty());
    // Board order is creation order, which the layout shows row by row from the top left.
    EXPECT_LT(Center(0).x, Center(1).x);
    EXPECT_GT(Center(0).y, Center(4).y);
}

TEST_F(MergeGridTest, UnlockingBeforeTheGridIsBuiltLeavesFewerLockedSlots) {
    struct Case {
        int unlock;
        std::vector<int> locked;
    } cases[] = {{2, {14, 15}}, {10, {}}, {0, {12, 13, 14, 15}}};
    for (const auto& c : cases) {
        // Set again for each case, because an unlock lowers the count that the next grid would
        // start from.
        grid->lockedSlotCount = 4;
        // Unlocking 2 of 4 leaves the last two of 16 slots, 14 and 15. Unlocking 10 stops at zero
        // locked slots and does not go negative.
        grid->UnlockSlots(c.unlock);
        grid->GenerateGrid(4, 4);
        EXPECT_EQ(LockedIndices(*grid), c.locked) << "unlock " << c.unlock;
        EXPECT_EQ(grid->LockedSlotCount(), static_cast<int>(c.locked.size()));
    }
}

TEST_F(MergeGridTest, UnlockingAfterTheGridIsBuiltChangesNoSlot) {
    BuildBoard();
    grid->UnlockSlots(4);
    Frames(1);
    EXPECT_EQ(LockedIndices(*grid), (std::vector<int>{12, 13, 14, 15}));
}

TEST_F(MergeGridTest, SecondKeeperRemovesItselfAndBuildsNothing) {
    auto* second = eng::GameObject::Create("GridManager2")->AddComponent<GridManager>([&](GridManager& g) {
        // Sharing the root makes a second build visible: it would add its own slots to the 16
        // children counted below.
        g._slotRoot = grid->_slotRoot;
        g._slotTemplate = grid->_slotTemplate;
    });
    // The raw pointer must not be used after the second keeper is gone, so the check goes through
    // a Ref.
    eng::Ref<GridManager> secondRef(second);
    BuildBoard();
    EXPECT_EQ(GridManager::Instance(), grid);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(grid->_slotRoot->transform().childCount(), 16);
}

TEST_F(MergeGridTest, BuildingTheGridAgainReplacesTheSlots) {
    BuildBoard();
    grid->GenerateGrid(3, 2);
    EXPECT_EQ(grid->Slots().size(), 6u);
    // The lock count stays 4 on the smaller board: of 6 slots the first 2 are open.
    EXPECT_EQ(LockedIndices(*grid), (std::vector<int>{2, 3, 4, 5}));
    Frames(1);
    EXPECT_EQ(grid->_slotRoot->transform().childCount(), 6);
}

TEST_F(MergeGridTest, StateDumpListsTheSlotsWithTheirItems) {
    BuildBoard();
    Put(ChestTemplate(3, 1), 0);
    Put(ItemType::Rubber, 2, 1);
    Frames(1);
    nlohmann::json dump;
    engine().DumpState(dump);
    const auto& slots = dump.at("board").at("slots");
    ASSERT_EQ(slots.size(), 16u);
    EXPECT_EQ(slots[0]["item"], (nlohmann::json{{"type", "Chest"}, {"level", 1}, {"taps", 3}}));
    EXPECT_EQ(slots[1]["item"], (nlohmann::json{{"type", "Rubber"}, {"level", 2}}));
    EXPECT_TRUE(slots[2]["item"].is_null());
    EXPECT_EQ(slots[15]["locked"], true);
    EXPECT_EQ(slots[15]["index"], 15);
    EXPECT_EQ(slots[5]["center"], (nlohmann::json{Center(5).x, Center(5).y}));
}
} // namespace
