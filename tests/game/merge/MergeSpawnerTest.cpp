/*
 * Drives a chest that hands out mergeable items when tapped, on the board the base fixture builds.
 * Each test puts a chest in slot 0, and most then tap that slot's centre. They compare the chest's
 * count, label and picture with what is on the board, both right after the tap and once Settle has
 * let the motion finish. The flag isSetted is shared state declared elsewhere, so it is set to 0
 * just before a tap and read after it.
 */
#include "game/Merge/MergeSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Flow/LevelTally.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "tests/game/merge/MergeBoardFixture.h"

namespace {

class MergeSpawnerTest : public MergeBoardFixture {
protected:
    MergeSpawnerTest() { BuildBoard(); }

    // The pointer is raw and dangles once the chest has used up its taps. A test that spends the
    // last tap has to hold the chest in an eng::Ref, as the first test does.
    MergeSpawner* PutChest(int slot, int taps = 3, int perTap = 1, std::vector<int> chances = {1}) {
        return Put(ChestTemplate(taps, perTap, std::move(chances)), slot)->GetComponent<MergeSpawner>();
    }
    std::string Picture(MergeSpawner* chest) { return chest->GetComponent<eng::Image>()->sprite.name; }
    std::string Label(MergeSpawner* chest) {
        // The chest's template must supply a child named "Taps" with a Text on it, since neither
        // lookup is checked here.
        return chest->transform().Find("Taps")->gameObject().GetComponent<eng::Text>()->text;
    }
    // The chest is itself a MergeableObject and is counted too, so a board with nothing but a
    // chest gives 1.
    int Items() { return static_cast<int>(engine().FindAll<MergeableObject>().size()); }
};

TEST_F(MergeSpawnerTest, EachTapSendsAnItemToTheFirstFreeSlotUntilTheChestIsSpent) {
    eng::Ref<MergeSpawner> chest = PutChest(0);
    // Slot 1 is taken beforehand, so the three taps must fill 2, 3 and 4. This shows that occupied
    // slots are skipped.
    Put(ItemType::Metal, 1, 1);
    EXPECT_EQ(Picture(chest.Get()), "🧰1") << "the icon's own picture until the first tap";
    EXPECT_EQ(Label(chest.Get()), "3");

    struct Step {
        int slot;
        const char* picture;
        const char* label;
    } steps[] = {{2, "half", "2"}, {3, "last", "1"}, {4, "last", "0"}};
    for (const auto& s : steps) {
        // Cleared for each tap, so the 1 expected below belongs to this tap alone.
        isSetted = 0;
        Tap(Center(0));
        ASSERT_NE(ItemAt(s.slot), nullptr) << "linked at once, before it lands";
        EXPECT_EQ(ItemAt(s.slot)->ItemData(), &Data(ItemType::Rubber, 1));
        EXPECT_NE(ItemAt(s.slot)->gameObject()->parent(), SlotAt(s.slot).gameObject());
        EXPECT_EQ(isSetted, 1);
        // The last tap removes the chest, and it may already be gone here. The Ref then tests
        // false and the loop ends before the chest is read.
        if (!chest) break;
        EXPECT_EQ(Picture(chest.Get()), s.picture);
        EXPECT_EQ(Label(chest.Get()), s.label);
        Settle();
        EXPECT_EQ(ItemAt(s.slot)->gameObject()->parent(), SlotAt(s.slot).gameObject());
        EXPECT_EQ(ItemAt(s.slot)->transform().position(), SlotAt(s.slot).transform().position());
    }
    EXPECT_FALSE(chest) << "the chest leaves after its last tap's items are out";
    EXPECT_EQ(ItemAt(0), nullptr);
}

TEST_F(MergeSpawnerTest, TapWithoutRoomIsRefusedWithAShakeAndARedFlash) {
    struct Case {
        const char* what;
        // The second case asks for two items with one slot free. The item count must not change,
        // so a tap hands out all its items or none.
        int perTap;
        int freeSlots;
    } cases[] = {{"a full board", 1, 0}, {"two items per tap, one free slot", 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MergeSpawner* chest = PutChest(0, 3, c.perTap);
        FillFreeSlots();
        // Slot 0 holds the chest, so room is made from slot 1 upward. The frame that follows lets
        // the removals take effect before the items are counted.
        for (int i = 0; i < c.freeSlots; ++i) eng::Destroy(ItemAt(1 + i)->gameObject());
        Frames(1);
        const int items = Items();
        const eng::Vec3 home = chest->transform().position();
        isSetted = 0;
        // The tally outlives a single case, so the test compares the difference and not the total.
        const int refused = LevelTally::Get().chestTapsRefused;
        Tap(Center(0));
        // Eight frames stop partway through the flash and the shake. Settle then runs them out,
        // and colour and position must be back exactly.
        Frames(8);
        auto* icon = chest->GetComponent<eng::Image>();
        EXPECT_GT(icon->color.r, 0.9f);
        EXPECT_LT(icon->color.g, 0.3f) << "flashes red";
        EXPECT_NE(chest->transform().position(), home) << "shakes";
        Settle();
        EXPECT_EQ(icon->color, eng::Color::White());
        EXPECT_EQ(chest->transform().position(), home);
        EXPECT_EQ(chest->ClickCount(), 3);
        EXPECT_EQ(Items(), items);
        EXPECT_EQ(isSetted, 0);
        EXPECT_EQ(LevelTally::Get().chestTapsRefused, refused + 1) << "the level's tally counts it";
        // Removes the chest along with the items, so the next case starts on an empty board.
        for (auto* m : engine().FindAll<MergeableObject>()) eng::Destroy(m->gameObject());
        Frames(1);
    }
}

TEST_F(MergeSpawnerTest, APoolThatCanMakeNothingRefusesTheTapLikeAFullBoard) {
    struct Case {
        const char* what;
        std::vector<int> chances;
    } cases[] = {{"every chance 0", {0, 0}}, {"no entry", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the single warning expected below is counted per chest, over
        // two taps.
        eng::LogCapture log;
        MergeSpawner* chest = PutChest(0, 1, 1, c.chances);
        isSetted = 0;
        Tap(Center(0));
        Frames(8);
        EXPECT_LT(chest->GetComponent<eng::Image>()->color.g, 0.3f) << "flashes red";
        Tap(Center(0));
        Settle();
        EXPECT_EQ(chest->ClickCount(), 1) << "no tap is spent, so the chest is not used up for nothing";
        EXPECT_EQ(Items(), 1);
        EXPECT_EQ(isSetted, 0);
        EXPECT_EQ(log.Count("MergeSpawner: the chest's pool can produce nothing"), 1u) << "warned once";
        eng::Destroy(chest->gameObject());
        Frames(1);
    }
}

TEST_F(MergeSpawnerTest, AddedTapsShowInTheLabelAndThePicture) {
    MergeSpawner* chest = PutChest(0, 2);
    int updates = 0;
    // The callback refers to a local variable, so it must not be called after this test body ends.
    // Three taps added in one call, 2 + 3 = 5, give one notification.
    chest->OnClickUpdate.Add(this, [&] { ++updates; });
    chest->AddClicks(3);
    EXPECT_EQ(chest->ClickCount(), 5);
    EXPECT_EQ(Label(chest), "5");
    EXPECT_EQ(Picture(chest), "full");
    EXPECT_EQ(updates, 1);
}

TEST_F(MergeSpawnerTest, WithoutTheDragRootTheChestIgnoresTaps) {
    // The rename has to come before the chest is made, because the error is expected as soon as
    // PutChest returns, before any tap.
    dragRoot->gameObject()->SetName("SomethingElse");
    eng::LogCapture log;
    MergeSpawner* chest = PutChest(0);
    EXPECT_EQ(log.Count("MergeSpawner: Не найден RectTransform на DragRoot."), 1u);
    Tap(Center(0));
    Tap(Center(0));
    Settle();
    EXPECT_EQ(chest->ClickCount(), 3);
    EXPECT_EQ(Items(), 1);
    // Counts every message with this prefix, so the two taps may not log anything further.
    EXPECT_EQ(log.Count("MergeSpawner:"), 1u);
}
} // namespace
