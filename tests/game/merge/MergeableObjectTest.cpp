/*
 * Drags items across a built board and checks the possible ends of a drop: a merge, a move to an
 * empty slot, a slide back, a car with its gun, or a two-gun car that takes a gun in. Links
 * between item and slot are settled by the drop itself, while positions are right only once the
 * animations end, so the tests call Settle before they compare places. Items that may vanish in a
 * drop are held by Ref, which turns false when its object is destroyed.
 */
#include "game/Merge/MergeableObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/Slot.h"
#include "tests/game/merge/MergeBoardFixture.h"

namespace {

class MergeableObjectTest : public MergeBoardFixture {
protected:
    MergeableObjectTest() { BuildBoard(); }

    // Checks the link both ways, the parent and the position, so call it only after the item has
    // come to rest. The null check ends just this helper; the calling test goes on.
    void ExpectHome(MergeableObject* item, int slot) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(ItemAt(slot), item);
        EXPECT_EQ(item->CurrentSlot(), &SlotAt(slot));
        EXPECT_EQ(item->gameObject()->parent(), SlotAt(slot).gameObject());
        EXPECT_EQ(item->transform().position(), SlotAt(slot).transform().position());
    }
    std::string Sprite(MergeableObject* item) { return item->GetComponent<eng::Image>()->sprite.name; }
};

TEST_F(MergeableObjectTest, EqualItemsMergeIntoTheOneDroppedOn) {
    eng::Ref<MergeableObject> dragged = Put(ItemType::Rubber, 1, 0);
    eng::Ref<MergeableObject> target = Put(ItemType::Rubber, 1, 1);
    Drag(0, 1);
    EXPECT_FALSE(dragged);
    // The target object survives and takes over the data of the next level; no new item is made in
    // its place.
    ASSERT_TRUE(target);
    EXPECT_EQ(target->ItemData(), &Data(ItemType::Rubber, 2));
    EXPECT_EQ(Sprite(target.Get()), "🛞2");
    EXPECT_EQ(target->transform().Find("Level")->gameObject().GetComponent<eng::Text>()->text, "2");
    EXPECT_EQ(ItemAt(0), nullptr);
    // One merge raises both events twice. Putting items on the board raises neither, so no reset
    // is needed before the drag.
    EXPECT_EQ(isSetted, 2);
    EXPECT_EQ(mergeSuccess, 2);
    // A few frames after the merge the punch is under way; after Settle the scale must be exactly
    // 1 again.
    Frames(3);
    EXPECT_GT(target->transform().localScale().x, 1.0f) << "the merged item punches";
    Settle();
    EXPECT_EQ(target->transform().localScale(), (eng::Vec3{1, 1, 1}));
    ExpectHome(target.Get(), 1);
}

TEST_F(MergeableObjectTest, DropsThatMakeNothingSlideBack) {
    struct Case {
        const char* what;
        ItemType draggedType;
        int draggedLevel;
        // None puts nothing into the target slot, which the locked slot and the item's own slot
        // need.
        ItemType targetType;
        int targetLevel;
        int targetSlot;
        const char* combo; // the combo line, or null when none is checked
        int mergeFailed;
    } cases[] = {
        {"equal items at the top of their chain", ItemType::Rubber, 3, ItemType::Rubber, 3, 1,
         "Checking combo: Rubber + Rubber", 0},
        {"different levels", ItemType::Rubber, 1, ItemType::Rubber, 2, 1, "Checking combo: Rubber + Rubber", 0},
        {"different kinds", ItemType::Metal, 1, ItemType::Rubber, 1, 1, "Checking combo: Metal + Rubber", 0},
        {"car onto car", ItemType::Auto, 1, ItemType::Auto, 2, 1, "Checking combo: Auto + Auto", 0},
        {"a locked slot", ItemType::Rubber, 1, ItemType::None, 0, 12, nullptr, 0},
        {"its own slot", ItemType::Rubber, 1, ItemType::None, 0, 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MergeableObject* dragged = Put(c.draggedType, c.draggedLevel, 0);
        MergeableObject* target =
            c.targetType != ItemType::None ? Put(c.targetType, c.targetLevel, c.targetSlot) : nullptr;
        int failed = 0;
        // The handler writes to a local of this pass, so the item has to be destroyed before the
        // pass ends, as happens below.
        dragged->OnMergeFailed.Add(this, [&] { ++failed; });
        isSetted = mergeSuccess = 0;
        eng::LogCapture log;
        // Dropped off centre so that a drop on its own slot is still a drag.
        DragTo(0, Center(c.targetSlot) + eng::Vec2{30, 0});
        // The combo line appears only when the drop meets another item, so a locked slot and the
        // item's own slot log none.
        EXPECT_EQ(log.Count("Checking combo"), c.combo ? 1u : 0u);
        if (c.combo) {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Info, c.combo));
        }
        Frames(2);
        EXPECT_NE(dragged->transform().position(), SlotAt(0).transform().position()) << "shakes before sliding";
        Settle();
        ExpectHome(dragged, 0);
        if (target) {
            ExpectHome(target, c.targetSlot);
            EXPECT_EQ(target->ItemData(), &Data(c.targetType, c.targetLevel));
        }
        // A drop over a slot, even a locked one, does not raise OnMergeFailed. Only the tests that
        // let go between slots or on an empty slot see it.
        EXPECT_EQ(failed, c.mergeFailed);
        // Both counters start at 0 and only go up, so a sum of 0 means that neither event was
        // raised.
        EXPECT_EQ(isSetted + mergeSuccess, 0);
        eng::Destroy(dragged->gameObject());
        if (target) eng::Destroy(target->gameObject());
        Frames(1);
    }
}

TEST_F(MergeableObjectTest, LettingGoBetweenSlotsFailsAndSlidesBack) {
    MergeableObject* item = Put(ItemType::Rubber, 1, 5);
    int failed = 0;
    item->OnMergeFailed.Add(this, [&] { ++failed; });
    // This point lies outside the slots, so there is no target at all and OnMergeFailed is raised
    // once.
    DragTo(5, {500, 900});
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ItemAt(5), item) << "the item keeps its slot while it slides";
    Settle();
    ExpectHome(item, 5);
}

TEST_F(MergeableObjectTest, DroppingOnAnEmptySlotMovesTheItemThere) {
    MergeableObject* item = Put(ItemType::Rubber, 1, 0);
    std::vector<std::string> order;
    item->OnDragStart.Add(this, [&] { order.push_back("drag start"); });
    // Records where the item is linked while the event runs. OnMergeFailed comes even for a move
    // that succeeds, and before the link changes, so a listener still finds the item in slot 0.
    item->OnMergeFailed.Add(this, [&] { order.push_back(ItemAt(0) == item ? "failed, still in 0" : "failed, moved"); });
    Drag(0, 6);
    EXPECT_EQ(order, (std::vector<std::string>{"drag start", "failed, still in 0"}));
    EXPECT_EQ(ItemAt(0), nullptr);
    ExpectHome(item, 6);
    EXPECT_EQ(isSetted, 0);
}

TEST_F(MergeableObjectTest, GunAndCarMakeACarEitherWay) {
    struct Case {
        bool gunDragged;
        const char* combo;
    } cases[] = {{true, "Checking combo: Weapon + Auto"}, {false, "Checking combo: Auto + Weapon"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo);
        // The gun has level 2 and the car level 1. Their indices in the log are one lower, which
        // gives car 0 and gun 1 whichever of the two is dragged.
        eng::Ref<MergeableObject> gun = Put(ItemType::Weapon, 2, c.gunDragged ? 0 : 1);
        eng::Ref<MergeableObject> car = Put(ItemType::Auto, 1, c.gunDragged ? 1 : 0);
        isSetted = mergeSuccess = objectChanged = 0;
        changedKinds.clear();
        eng::LogCapture log;
        Drag(0, 1);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Info, c.combo));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Car: 0 gun: 1"));
        EXPECT_FALSE(gun);
        EXPECT_FALSE(car);
        // The change is reported for the weapon alone, also when the car was the one dragged.
        EXPECT_EQ(changedKinds, (std::vector<ItemType>{ItemType::Weapon}));
        EXPECT_EQ(isSetted, 1);
        EXPECT_EQ(mergeSuccess, 1);
        // The car made in the first pass stays in the scene, so the second pass finds two.
        EXPECT_EQ(CountNamed("Jeep"), c.gunDragged ? 1 : 2);
    }
}

TEST_F(MergeableObjectTest, TwoGunCarWaitsForItsSecondGun) {
    eng::Ref<MergeableObject> first = Put(ItemType::Weapon, 4, 0);
    eng::Ref<MergeableObject> second = Put(ItemType::Weapon, 2, 1);
    eng::Ref<MergeableObject> van = Put(ItemType::Auto, 3, 2);
    EXPECT_EQ(Sprite(van.Get()), "🚙3");

    eng::LogCapture log;
    // The first gun is used up, but the car stays on the board and keeps the gun's index: level 4
    // is stored as 3.
    Drag(0, 2);
    EXPECT_FALSE(first);
    ASSERT_TRUE(van);
    EXPECT_EQ(Sprite(van.Get()), "🚓") << "second picture once it holds a gun";
    EXPECT_EQ(van->StoredWeaponIndices(), (std::vector<int>{3}));
    EXPECT_EQ(objectChanged, 1);
    EXPECT_EQ(isSetted, 1);
    // Taking in a gun raises isSetted and objectChanged but does not count as a merge.
    EXPECT_EQ(mergeSuccess, 0);
    EXPECT_EQ(CountNamed("Van"), 0);

    // The second gun completes the pair: gun and board car both go, and one Van is made.
    Drag(1, 2);
    EXPECT_FALSE(second);
    EXPECT_FALSE(van);
    EXPECT_EQ(CountNamed("Van"), 1);
    EXPECT_EQ(objectChanged, 2);
    // Loading the two-gun car is decided ahead of the ordinary combo check, so not even the combo
    // line is logged.
    EXPECT_EQ(log.Count("Checking combo"), 0u);
    EXPECT_EQ(log.Count("Car: "), 0u) << "the two-gun request leaves no trace line";
}

TEST_F(MergeableObjectTest, TwoGunCarDraggedOntoItsFirstGunGoesHome) {
    eng::Ref<MergeableObject> van = Put(ItemType::Auto, 3, 0);
    eng::Ref<MergeableObject> gun = Put(ItemType::Weapon, 1, 1);
    // The car is dragged this time. It still takes the gun in, but then returns to slot 0 and
    // leaves slot 1 empty, where an ordinary item would have moved or merged.
    Drag(0, 1);
    EXPECT_FALSE(gun);
    ASSERT_TRUE(van);
    EXPECT_EQ(van->StoredWeaponIndices(), (std::vector<int>{0}));
    EXPECT_EQ(Sprite(van.Get()), "🚓");
    Settle();
    ExpectHome(van.Get(), 0);
    EXPECT_EQ(ItemAt(1), nullptr);
}

TEST_F(MergeableObjectTest, NewDragDuringTheSlideBackStartsFromTheSlot) {
    // Level 3 is the top of the Rubber chain, so the first drag cannot merge and the item shakes
    // over slot 1 before it slides back.
    MergeableObject* item = Put(ItemType::Rubber, 3, 0);
    Put(ItemType::Rubber, 3, 1);
    Drag(0, 1);
    Frames(5);
    // Caught again while it still shakes over slot 1, then let go outside the board.
    DragAcross(Center(1), {500, 900});
    Settle();
    // Had the second drag taken the place where the item was caught as its start, the item would
    // come to rest over slot 1.
    ExpectHome(item, 0);
}
} // namespace
