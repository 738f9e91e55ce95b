/*
 * Tests how drops from the battle reach the merge board through ResourceSpawner. A drop claims a
 * free slot at once and then flies there, a chest flies to a chest already on the board to add its
 * taps, and a drop without a place waits in pendingObjects for a later retry. The tests set up the
 * board, spawn, run frames through flight or retry, and compare slot contents with object parents,
 * since an item in flight is already its slot's current object but not yet its child.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Gameplay/Flow/LevelTally.h"
#include "game/Gameplay/Flow/ResourceSpawner.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeSpawner.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "tests/game/merge/MergeBoardFixture.h"

namespace {

class MergeResourceSpawnerTest : public MergeBoardFixture {
protected:
    // The board must be built before the first spawn, as the spawner looks for slots there. With
    // the default of four locked slots, 12 of the 16 are open. Cars and weapons get two templates
    // each, so a contract number of 3 is out of range.
    MergeResourceSpawnerTest() {
        BuildBoard();
        spawner = eng::GameObject::Create("ResourceSpawner")->AddComponent<ResourceSpawner>([&](ResourceSpawner& r) {
            r.chests = &ChestTemplate(3, 1);
            r.food = &ItemTemplate(ItemType::Metal, 1);
            r.carTemplates = {&ItemTemplate(ItemType::Auto, 1), &ItemTemplate(ItemType::Auto, 2)};
            r.weaponTemplates = {&ItemTemplate(ItemType::Weapon, 1), &ItemTemplate(ItemType::Weapon, 2)};
            r.spawnParent = dragRoot;
        });
    }
    // Fills the open slots but those given.
    void FillAllBut(std::vector<int> keep) {
        // Fills everything first and then empties the given slots, so each index must be an open
        // slot. The frame afterwards lets the destruction finish before the test looks for free
        // slots.
        FillFreeSlots();
        for (int i : keep) eng::Destroy(ItemAt(i)->gameObject());
        Frames(1);
    }
    // Goes through all items the engine knows, so those in flight or waiting outside the slots go
    // too, not just the placed ones.
    void ClearBoard() {
        for (MergeableObject* m : engine().FindAll<MergeableObject>()) eng::Destroy(m->gameObject());
        Frames(1);
    }
    // The slot must hold an item, as the result of ItemAt is used without a null check.
    void Free(int slot) {
        eng::Destroy(ItemAt(slot)->gameObject());
        Frames(1);
    }
    int Chests() { return static_cast<int>(engine().FindAll<MergeSpawner>().size()); }
    int Items() { return static_cast<int>(engine().FindAll<MergeableObject>().size()); }
    // Items that rest in a slot, linked both ways.
    int Placed() {
        // Covers all 16 slots, locked ones included. An item still flying in is skipped, because
        // its parent is not yet the slot it has claimed.
        int placed = 0;
        for (int i = 0; i < 16; ++i)
            if (MergeableObject* m = ItemAt(i); m && m->gameObject()->parent() == SlotAt(i).gameObject()) ++placed;
        return placed;
    }

    ResourceSpawner* spawner = nullptr;
    // Lies outside the slots. The tests use the same numbers as a pointer position to grab an item
    // that waits there.
    const eng::Vec3 drop{270, 900, 0};
};

TEST_F(MergeResourceSpawnerTest, DropFliesIntoTheFirstFreeSlot) {
    EXPECT_EQ(ResourceSpawner::Instance(), spawner);
    // Two slots are left free to show that the lower index, 3, is chosen and 7 stays empty.
    FillAllBut({3, 7});
    isSetted = 0;
    spawner->SpawnFood(drop);
    MergeableObject* food = ItemAt(3);
    ASSERT_NE(food, nullptr) << "the slot is taken at once";
    EXPECT_EQ(food->ItemData(), &Data(ItemType::Metal, 1));
    EXPECT_EQ(isSetted, 1) << "raised before the item arrives";
    // The slot is taken, but the item itself still starts at the drop point; only the flight
    // brings it over.
    EXPECT_NEAR(food->transform().position().x, drop.x, 1);
    EXPECT_NEAR(food->transform().position().y, drop.y, 1);
    Settle();
    EXPECT_EQ(food->gameObject()->parent(), SlotAt(3).gameObject());
    EXPECT_EQ(food->transform().position(), SlotAt(3).transform().position());
    EXPECT_EQ(ItemAt(7), nullptr);
}

TEST_F(MergeResourceSpawnerTest, ChestJoinsTheTapsOfAChestOnTheBoard) {
    MergeSpawner* onBoard = Put(ChestTemplate(2, 1), 5)->GetComponent<MergeSpawner>();
    isSetted = 0;
    spawner->SpawnChest(drop);
    EXPECT_EQ(isSetted, 1);
    EXPECT_EQ(Chests(), 2) << "the new chest is in flight";
    Settle();
    EXPECT_EQ(Chests(), 1);
    EXPECT_EQ(ItemAt(5), onBoard->GetComponent<MergeableObject>());
    // The 2 taps of the chest on the board plus the 3 of the arriving one make 5, and the arriving
    // chest is gone.
    EXPECT_EQ(onBoard->ClickCount(), 5);
    EXPECT_EQ(onBoard->transform().Find("Taps")->gameObject().GetComponent<eng::Text>()->text, "5");
}

TEST_F(MergeResourceSpawnerTest, ChestWithoutAChestOnTheBoardBecomesAChestInTheFirstFreeSlot) {
    Put(ItemType::Rubber, 1, 0);
    spawner->SpawnChest(drop);
    ASSERT_NE(ItemAt(1), nullptr) << "the slot is held for the chest during its flight";
    // Held but not landed: the chest is the slot's current object while its parent is still
    // another one.
    EXPECT_NE(ItemAt(1)->gameObject()->parent(), SlotAt(1).gameObject());
    Settle();
    ASSERT_NE(ItemAt(1), nullptr);
    EXPECT_EQ(ItemAt(1)->ItemData()->type, ItemType::Chest);
    EXPECT_EQ(ItemAt(1)->gameObject()->parent(), SlotAt(1).gameObject());
    EXPECT_EQ(ItemAt(1)->GetComponent<MergeSpawner>()->ClickCount(), 3);
}

TEST_F(MergeResourceSpawnerTest, AFoodDropDuringAChestsFlightTakesAnotherSlot) {
    Put(ItemType::Rubber, 1, 0);
    spawner->SpawnChest(drop);
    Frames(5);
    spawner->SpawnFood(drop);
    Settle();
    // Rubber sits in slot 0, the flying chest holds slot 1 and the food has to go to slot 2. If
    // the chest did not hold its slot in flight, both drops could aim for slot 1.
    EXPECT_EQ(Items(), 3) << "nothing is lost";
    ASSERT_NE(ItemAt(1), nullptr);
    ASSERT_EQ(ItemAt(1)->ItemData()->type, ItemType::Chest);
    EXPECT_EQ(ItemAt(1)->GetComponent<MergeSpawner>()->ClickCount(), 3);
    ASSERT_NE(ItemAt(2), nullptr);
    EXPECT_EQ(ItemAt(2)->ItemData(), &Data(ItemType::Metal, 1));
    EXPECT_EQ(Placed(), 3);
}

TEST_F(MergeResourceSpawnerTest, AWaitingChestAndAWaitingFoodNeverShareAFreedSlot) {
    FillAllBut({});
    spawner->SpawnFood(drop);
    spawner->SpawnChest(drop);
    ASSERT_EQ(spawner->pendingObjects.size(), 2u);
    Free(4);
    // 12 fillers and 2 waiting drops make 14, and freeing slot 4 leaves 13.
    ASSERT_EQ(Items(), 13);
    // The next retry within 1.5 s, then the flight.
    Frames(130);
    // Of the 13 items, 12 now rest in slots and the food still waits, so the single free slot was
    // not given out twice.
    EXPECT_EQ(Items(), 13) << "one retry pass gives the freed slot to one of them; the other waits";
    EXPECT_EQ(Placed(), 12);
    ASSERT_NE(ItemAt(4), nullptr);
    EXPECT_EQ(ItemAt(4)->ItemData()->type, ItemType::Chest) << "the later one first";
    EXPECT_EQ(spawner->pendingObjects.size(), 1u);
    Free(7);
    Frames(130);
    EXPECT_EQ(Items(), 12);
    EXPECT_EQ(Placed(), 12);
    ASSERT_NE(ItemAt(7), nullptr);
    EXPECT_EQ(ItemAt(7)->ItemData(), &Data(ItemType::Metal, 1));
}

TEST_F(MergeResourceSpawnerTest, AChestWhoseChestToJoinIsGoneLooksForAnotherPlace) {
    // A one-tap chest, so a mix-up of the two would show: the arriving chest must keep its own 3
    // taps and not end with 4.
    Put(ChestTemplate(1, 1), 5);
    spawner->SpawnChest(drop);
    Frames(5);
    // The chest it flies to leaves, and another item takes its slot before the flight ends.
    Free(5);
    // The rubber takes the place the chest was flying to, so landing there would push out or cover
    // an item. The chest must go to slot 0, the first free one.
    Put(ItemType::Rubber, 1, 5);
    Settle();
    EXPECT_EQ(Items(), 2);
    ASSERT_NE(ItemAt(0), nullptr);
    ASSERT_EQ(ItemAt(0)->ItemData()->type, ItemType::Chest);
    EXPECT_EQ(ItemAt(0)->GetComponent<MergeSpawner>()->ClickCount(), 3);
    EXPECT_EQ(ItemAt(5)->ItemData(), &Data(ItemType::Rubber, 1));
    EXPECT_EQ(Placed(), 2);
}

// An equal item dropped onto one still flying into its slot merges with it there: the merged item
// rests in that slot, where a press finds it, wherever the drop met the flight.
TEST_F(MergeResourceSpawnerTest, AMergeOntoAnItemFlyingInLandsTheMergedItemInItsSlot) {
    struct Case {
        const char* what;
        bool fromChest;
        int slot;
    };
    // Both ways into a slot are tried. The battle drop is Metal 1 and takes slot 1; in the other
    // case the chest stands in slot 1, so its item flies to slot 2.
    for (const Case& c : {Case{"a drop from the battle", false, 1}, Case{"a chest's item", true, 2}}) {
        SCOPED_TRACE(c.what);
        ClearBoard();
        Put(ItemType::Metal, 1, 0);
        if (c.fromChest) {
            // A chance of 0 for Rubber 1 leaves Metal 1 as the item to come out, which matches the
            // one in slot 0 and can merge with it.
            Put(ChestTemplate(3, 1, {0, 1}), 1);
            Tap(Center(1));
        } else {
            spawner->SpawnFood(drop);
        }
        // Two frames start the flight without ending it; the IsFlying check below makes sure the
        // drag really meets an item in the air.
        Frames(2);
        ASSERT_NE(ItemAt(c.slot), nullptr);
        ASSERT_TRUE(ItemAt(c.slot)->IsFlying());
        Drag(0, c.slot);
        MergeableObject* merged = ItemAt(c.slot);
        ASSERT_NE(merged, nullptr);
        EXPECT_EQ(merged->ItemData(), &Data(ItemType::Metal, 2));
        // Checked before Settle, so the merged item must already belong to the slot and not carry
        // on the flight of the item it replaced.
        EXPECT_EQ(merged->gameObject()->parent(), SlotAt(c.slot).gameObject()) << "in the frame of the merge";
        Settle();
        EXPECT_EQ(ItemAt(0), nullptr);
        EXPECT_EQ(merged->gameObject()->parent(), SlotAt(c.slot).gameObject());
        EXPECT_EQ(merged->transform().position(), SlotAt(c.slot).transform().position());
        // A press on the slot takes it.
        Drag(c.slot, 6);
        Settle();
        EXPECT_EQ(ItemAt(6), merged);
    }
}

// A chest grabbed on its way in lands first; let go between the slots, it goes back to where it
// landed, and nothing is left loose.
TEST_F(MergeResourceSpawnerTest, AChestGrabbedInFlightLandsFirst) {
    struct Case {
        const char* what;
        bool chestOnBoard;
    };
    for (const Case& c : {Case{"into a free slot", false}, Case{"onto a chest on the board", true}}) {
        SCOPED_TRACE(c.what);
        ClearBoard();
        Put(ItemType::Rubber, 1, 0);
        // With a chest on the board the new one flies to slot 5 to join it; without one it heads
        // for slot 1, the first free slot after the rubber.
        MergeSpawner* onBoard = c.chestOnBoard ? Put(ChestTemplate(2, 1), 5)->GetComponent<MergeSpawner>() : nullptr;
        spawner->SpawnChest(drop);
        Frames(3);
        MergeableObject* flying = nullptr;
        for (MergeableObject* m : engine().FindAll<MergeableObject>())
            if (m->IsFlying()) flying = m;
        ASSERT_NE(flying, nullptr);
        // The chest is moving, so the press has to use its position at this moment and not the
        // drop point or its target.
        const eng::Vec3 at = flying->transform().position();
        // The release point is away from the slots, so the drag itself gives the chest no new
        // place.
        DragAcross({at.x, at.y}, {270, 900});
        Settle();
        EXPECT_EQ(Chests(), 1);
        // Two in both cases: the rubber and one chest, as a chest that joins another disappears
        // into it.
        EXPECT_EQ(Items(), 2);
        EXPECT_EQ(Placed(), 2) << "every item rests in a slot";
        EXPECT_TRUE(spawner->pendingObjects.empty());
        if (onBoard) {
            EXPECT_EQ(onBoard->ClickCount(), 5) << "the taps poured in";
        } else {
            ASSERT_NE(ItemAt(1), nullptr);
            EXPECT_EQ(ItemAt(1)->ItemData()->type, ItemType::Chest);
        }
    }
}

TEST_F(MergeResourceSpawnerTest, DropsOnAFullBoardWaitAndTheLaterOneIsPlacedFirst) {
    FillAllBut({});
    spawner->SpawnFood(drop);
    // A different kind for the second drop lets the checks tell which of the two is placed first.
    spawner->food = &ItemTemplate(ItemType::Rubber, 1);
    spawner->SpawnFood(drop);
    EXPECT_EQ(spawner->pendingObjects.size(), 2u);
    EXPECT_EQ(LevelTally::Get().itemsWaitingMax, 2) << "the level's tally keeps the most that waited";
    Frames(30);
    Free(4);
    Frames(100);
    ASSERT_NE(ItemAt(4), nullptr);
    // The last one added is taken first: Rubber gets slot 4, and Metal, which came before it, has
    // to wait for slot 9.
    EXPECT_EQ(ItemAt(4)->ItemData(), &Data(ItemType::Rubber, 1));
    Free(9);
    Frames(100);
    ASSERT_NE(ItemAt(9), nullptr);
    EXPECT_EQ(ItemAt(9)->ItemData(), &Data(ItemType::Metal, 1));
    EXPECT_TRUE(spawner->pendingObjects.empty());
    // The tally keeps its peak of 2 although nothing waits any more.
    EXPECT_EQ(LevelTally::Get().itemsWaitingMax, 2);
}

TEST_F(MergeResourceSpawnerTest, ChestOnAFullBoardWithoutAChestWaitsLikeAnyItem) {
    FillAllBut({});
    // With only fillers on the board there is no chest to join and no free slot, so the chest has
    // to wait as well.
    spawner->SpawnChest(drop);
    ASSERT_EQ(spawner->pendingObjects.size(), 1u);
    Free(2);
    // The next retry within 1.5 s, then the flight.
    Frames(130);
    ASSERT_NE(ItemAt(2), nullptr);
    EXPECT_EQ(ItemAt(2)->ItemData()->type, ItemType::Chest);
    EXPECT_EQ(ItemAt(2)->gameObject()->parent(), SlotAt(2).gameObject());
}

TEST_F(MergeResourceSpawnerTest, WaitingItemThePlayerPlacesIsNotMovedAgain) {
    FillAllBut({});
    spawner->SpawnFood(drop);
    MergeableObject* waiting = spawner->pendingObjects.at(0)->GetComponent<MergeableObject>();
    // Let go outside the board, it slides back to where it waits.
    DragAcross({drop.x, drop.y}, {500, 900});
    Settle();
    EXPECT_NEAR(waiting->transform().position().x, drop.x, 1);
    EXPECT_NEAR(waiting->transform().position().y, drop.y, 1);
    Free(6);
    // The player drags the waiting item into the freed slot before the retry comes.
    DragAcross({drop.x, drop.y}, Center(6));
    // Gives the retry a free slot to aim for. If the item placed by hand were still treated as
    // waiting, it would be moved from 6 to 8.
    Free(8);
    Frames(200);
    EXPECT_EQ(ItemAt(6), waiting);
    EXPECT_EQ(ItemAt(8), nullptr);
    EXPECT_TRUE(spawner->pendingObjects.empty());
}

TEST_F(MergeResourceSpawnerTest, ConstructContractsBringTheItemTheirAssetNames) {
    struct Case {
        const char* asset;
        bool car;
        ItemType type;
        int level;
    } good[] = {{"CreateWeapon1", false, ItemType::Weapon, 1}, {"CreateCar2", true, ItemType::Auto, 2}};
    // The board is empty, so the drops take slots 0 and 1 in turn, and slot follows them.
    int slot = 0;
    for (const auto& c : good) {
        // The item is chosen by the asset name in name, not by taskName: the number at its end
        // counts from 1, so "CreateCar2" means the second car template.
        TaskRequirement task;
        task.name = c.asset;
        task.taskName = "Build";
        if (c.car)
            spawner->SpawnCarByTask(task, drop);
        else
            spawner->SpawnWeaponByTask(task, drop);
        ASSERT_NE(ItemAt(slot), nullptr) << c.asset;
        EXPECT_EQ(ItemAt(slot)->ItemData(), &Data(c.type, c.level)) << c.asset;
        ++slot;
    }

    // The number is missing, 0, past the two templates, not a number, followed by a letter, or
    // negative, and the last name lacks "Create". Each must be refused as a whole and not cut down
    // to something usable.
    const char* bad[] = {"CreateCar", "CreateCar0", "CreateCar3", "CreateCarX", "CreateCar1x", "CreateCar-1", "Car2"};
    for (const char* asset : bad) {
        TaskRequirement task;
        task.name = asset;
        eng::LogCapture log;
        // The two good items are still on the board, so the check compares with the count before
        // the call instead of zero.
        const size_t before = engine().FindAll<MergeableObject>().size();
        spawner->SpawnCarByTask(task, drop);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::string("'") + asset + "'")) << asset;
        EXPECT_EQ(engine().FindAll<MergeableObject>().size(), before) << asset;
    }
    TaskRequirement weapon;
    // Weapons follow the same range rule: 3 is past the two weapon templates and ends in the log.
    weapon.name = "CreateWeapon3";
    eng::LogCapture log;
    spawner->SpawnWeaponByTask(weapon, drop);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "'CreateWeapon3'"));
}
} // namespace
