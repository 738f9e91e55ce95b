// The chest and merge steps of the first-run tutorial on a real board: which chest is hinted,
// when the game is frozen, the arrows between a pair, and the end of the step.
#include "game/Tutorial/TutorialChest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Merge/MergeSpawner.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "game/Tutorial/ChestClickHandler.h"
#include "game/Tutorial/TutorialMergeObject.h"
#include "tests/game/merge/MergeBoardFixture.h"

namespace {

// Adds the two tutorial steps, a popup and an arrow template to the merge board. The chest step
// freezes the game until the hinted chest is tapped, then the merge step looks for a pair after a
// delay, and control returns to the chest step if it finds none.
class TutorialChestTest : public MergeBoardFixture {
protected:
    TutorialChestTest()
        : arrowTemplate_("Arrow", [](eng::GameObject& root) {
              root.AddComponent<eng::RectTransform>()->SetSizeDelta({80, 80});
              // The arrows fly over the items, so they must not catch the taps and drags meant for
              // the board.
              root.AddComponent<eng::Image>([](eng::Image& i) { i.raycastTarget = false; });
          }) {
        BuildBoard();
        popup = Rect("Popup", {0, 600}, {400, 120});
    }
    // Several tests end with the game frozen, and the time scale would carry over into the next
    // test.
    ~TutorialChestTest() override { eng::Time::SetTimeScale(1); }

    // The tutorial object with both steps, as the tutorial scene has it; its first frame starts
    // the chest scan.
    void StartTutorial() {
        eng::GameObject* object = eng::GameObject::Create("Tutorial");
        // Both steps sit on one object, so destroying it in a test ends them together.
        chestStep = object->AddComponent<TutorialChest>([&](TutorialChest& c) { c.popupText = popup->gameObject(); });
        mergeStep = object->AddComponent<TutorialMergeObject>([&](TutorialMergeObject& m) {
            m.arrowTemplate = &arrowTemplate_;
            m.parent = canvas().gameObject();
        });
        // Counting the calls, instead of setting a flag, lets a test see whether the step ended
        // more than once.
        mergeStep->OnStepOver.Add(this, [this] { ++stepsOver; });
        Frames(1);
    }
    MergeableObject* PutChest(int slot, int taps = 3, int perTap = 1) { return Put(ChestTemplate(taps, perTap), slot); }
    bool Frozen() const { return eng::Time::timeScale() == 0; }
    bool PopupShown() const { return popup->gameObject()->activeSelf(); }
    // Frames of real time, whatever the time scale.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    eng::Vec3 Arrow(const eng::Ref<eng::GameObject>& arrow) const { return arrow->transform().position(); }
    // The ends of an arrow's flight: 100 units above the slot of either item.
    eng::Vec3 Above(int slot) { return SlotAt(slot).transform().position() + eng::Vec3{0, 100, 0}; }

    eng::RectTransform* popup = nullptr;
    eng::Ref<TutorialChest> chestStep;
    eng::Ref<TutorialMergeObject> mergeStep;
    int stepsOver = 0;

private:
    eng::Template arrowTemplate_;
};

TEST_F(TutorialChestTest, TheFirstChestInBoardOrderIsHintedAndFreezesTheGame) {
    // The chest in the later slot is placed first, so board order and order of arrival give
    // different answers.
    PutChest(6);
    PutChest(2);
    StartTutorial();
    EXPECT_EQ(chestStep->chestSlot.Get(), &SlotAt(2)) << "board order, not the order they came in";
    EXPECT_TRUE(chestStep->isPaused);
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(PopupShown());
    const eng::Vec3 chest = SlotAt(2).transform().position();
    EXPECT_NEAR(popup->transform().position().x, chest.x, 0.5f);
    // The canvas is drawn at half scale here, so an offset of 80 canvas units becomes 40 in world
    // position.
    EXPECT_NEAR(popup->transform().position().y, chest.y - 40, 0.5f) << "80 canvas units below, at half a pixel each";
    EXPECT_EQ(popup->transform().parent(), &canvas().transform()) << "back under its own parent";
    EXPECT_EQ(ItemAt(2)->gameObject()->GetComponents<ChestClickHandler>().size(), 1u);
}

TEST_F(TutorialChestTest, WithoutAChestTheStepKeepsScanningAndFindsOneThatComesLater) {
    StartTutorial();
    // Long enough for several scans of an empty board, which must neither freeze the game nor end
    // the scanning.
    Seconds(1.2f);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(PopupShown());
    PutChest(4);
    Seconds(0.6f);
    EXPECT_EQ(chestStep->chestSlot.Get(), &SlotAt(4));
    EXPECT_TRUE(Frozen());
    // If the scan went on while frozen, it would meet the same chest again in this time and could
    // add another click handler.
    Seconds(1.5f);
    EXPECT_EQ(ItemAt(4)->gameObject()->GetComponents<ChestClickHandler>().size(), 1u) << "the scan rests while frozen";
}

TEST_F(TutorialChestTest, WhileFrozenTheHintPulsesOnRealTime) {
    PutChest(0);
    StartTutorial();
    ASSERT_TRUE(Frozen());
    const float gameTime = eng::Time::time();
    // The scale goes from 1 to 1.2 in half a second and back in the next half. After a quarter it
    // must lie strictly between the two, which rules out a jump.
    Seconds(0.25f);
    const float mid = popup->transform().localScale().x;
    EXPECT_GT(mid, 1.05f);
    EXPECT_LT(mid, 1.2f);
    Seconds(0.25f);
    EXPECT_NEAR(popup->transform().localScale().x, 1.2f, 0.01f);
    Seconds(0.5f);
    EXPECT_NEAR(popup->transform().localScale().x, 1.0f, 0.01f) << "back and forth";
    EXPECT_FLOAT_EQ(eng::Time::time(), gameTime) << "game time stood still";
}

TEST_F(TutorialChestTest, TheTapUnfreezesAndTheArrowsFlyBetweenTheFirstPairOfAKind) {
    // The chest and two items fill slots 0 to 2, so the Rubber from the tap lands in slot 3. That
    // is before the level 2 Rubber in slot 5, and the pair becomes slots 1 and 3.
    PutChest(0, 3, 1);
    Put(ItemType::Rubber, 1, 1);
    Put(ItemType::Metal, 1, 2);
    Put(ItemType::Rubber, 2, 5);
    StartTutorial();
    Tap(Center(0));
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(chestStep->isPaused);
    EXPECT_FALSE(chestStep->IsChecking()) << "the chest scan is over";
    // The pair check waits 0.8 s after the tap. The test looks at 0.7 s and again at 0.9 s, one on
    // either side of it.
    Seconds(0.7f);
    EXPECT_FALSE(mergeStep->IsHinting()) << "0.8 s after the tap";
    Seconds(0.2f);
    ASSERT_TRUE(mergeStep->IsHinting());
    // Rubber 1 and Rubber 2 are one kind: the chest's new item (slot 3) comes later in the board.
    EXPECT_EQ(mergeStep->currentObj1.Get(), ItemAt(1));
    EXPECT_EQ(mergeStep->currentObj2.Get(), ItemAt(3)) << "the chest's Rubber went to the first free slot";
}

TEST_F(TutorialChestTest, TwoItemsOfOneKindAtDifferentLevelsArePaired) {
    Put(ItemType::Metal, 1, 0);
    // The two Rubbers are levels 3 and 1 with other kinds around them, so a pair is found by kind
    // alone, without regard to level.
    Put(ItemType::Rubber, 3, 1);
    Put(ItemType::Water, 1, 2);
    Put(ItemType::Rubber, 1, 6);
    StartTutorial();
    // There is no chest to tap on this board, so the check is started directly.
    mergeStep->StartMergeCheck();
    Seconds(0.9f);
    ASSERT_TRUE(mergeStep->IsHinting());
    EXPECT_EQ(mergeStep->currentObj1.Get(), ItemAt(1));
    EXPECT_EQ(mergeStep->currentObj2.Get(), ItemAt(6));
}

TEST_F(TutorialChestTest, ArrowsFlyOnRealTimeAndRestBetweenFlightsOnGameTime) {
    Put(ItemType::Rubber, 1, 0);
    Put(ItemType::Rubber, 1, 3);
    StartTutorial();
    mergeStep->StartMergeCheck();
    // Just past the 0.8 s delay, so the first flight has barely begun when the game is frozen.
    Seconds(0.82f);
    ASSERT_TRUE(mergeStep->IsHinting());
    eng::Ref<eng::GameObject> arrow = mergeStep->arrow1;
    eng::Time::SetTimeScale(0);
    Seconds(0.3f);
    const eng::Vec3 midway = Arrow(arrow);
    // The margin of 10 at both ends shows an arrow in mid-flight, neither waiting at the start nor
    // already there.
    EXPECT_GT(midway.x, Above(0).x + 10) << "the flight goes on while frozen";
    EXPECT_LT(midway.x, Above(3).x - 10);
    // Together with the 0.3 s before, this is enough for the flight to finish with game time
    // stopped.
    Seconds(0.35f);
    EXPECT_NEAR(Arrow(arrow).x, Above(3).x, 0.5f);
    EXPECT_NEAR(Arrow(arrow).y, Above(3).y, 0.5f);
    EXPECT_FALSE(arrow->activeSelf()) << "hidden between flights";
    Seconds(1.0f);
    EXPECT_FALSE(arrow->activeSelf()) << "the pause between flights waits for game time";
    eng::Time::SetTimeScale(1);
    // Once game time runs again the pause ends and a new flight starts, and the look comes before
    // that flight is over.
    Seconds(0.35f);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_LT(Arrow(arrow).x, Above(3).x - 10) << "flying from the first item again";
}

TEST_F(TutorialChestTest, AnyMergeEndsTheStepAndLaterTapsOnlyUnfreeze) {
    PutChest(0, 3, 1);
    Put(ItemType::Rubber, 1, 1);
    Put(ItemType::Metal, 1, 2);
    Put(ItemType::Metal, 1, 4);
    StartTutorial();
    Tap(Center(0));
    Seconds(0.9f);
    ASSERT_TRUE(mergeStep->IsHinting());
    eng::Ref<eng::GameObject> arrow = mergeStep->arrow1;
    // The hinted pair is the two Rubbers, but this drag merges the two Metals: the step ends on a
    // merge the arrows did not point at.
    Drag(2, 4);
    Settle();
    EXPECT_FALSE(arrow) << "the arrows are gone";
    EXPECT_FALSE(mergeStep->IsHinting());
    EXPECT_TRUE(mergeStep->IsOver());
    EXPECT_EQ(stepsOver, 1);

    // The game is frozen by hand because the finished step no longer does it, so the tap has
    // something to undo.
    eng::Time::SetTimeScale(0);
    Tap(Center(0));
    EXPECT_FALSE(Frozen());
    // Longer than the 0.8 s delay, so a check started by the tap would have shown its arrows by
    // now.
    Seconds(1.0f);
    EXPECT_FALSE(mergeStep->IsHinting()) << "no check after the step is over";
    Drag(1, 3);
    Settle();
    EXPECT_EQ(stepsOver, 1) << "the step ends once";
}

TEST_F(TutorialChestTest, NoPairWithTheChestStillThereFreezesAgainBesideIt) {
    PutChest(0, 3, 1);
    StartTutorial();
    Tap(Center(0));
    // The first tap gives one Rubber, so the check finds no pair and hands back to the chest step,
    // which freezes on the chest that still has taps left.
    Seconds(0.9f);
    EXPECT_FALSE(mergeStep->IsHinting()) << "one Rubber and the chest: no pair";
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(PopupShown());
    Tap(Center(0));
    EXPECT_FALSE(Frozen());
    Seconds(0.9f);
    EXPECT_TRUE(mergeStep->IsHinting()) << "two Rubbers after the second tap";
}

TEST_F(TutorialChestTest, NoPairWithTheChestGoneDoesNotFreezeButScansAgain) {
    // A chest with a single tap: it gives its one Rubber and leaves the board, so there is neither
    // a pair nor a chest to point at.
    PutChest(0, 1, 1);
    StartTutorial();
    Tap(Center(0));
    Seconds(0.9f);
    ASSERT_EQ(ItemAt(0), nullptr) << "the chest left after its last tap";
    EXPECT_FALSE(Frozen()) << "no tap could ever unfreeze it";
    EXPECT_FALSE(chestStep->isPaused);
    EXPECT_TRUE(chestStep->IsChecking());
    // The restarted scan has to find this new chest by itself; nothing else tells the step about
    // it.
    PutChest(5);
    Seconds(0.6f);
    EXPECT_EQ(chestStep->chestSlot.Get(), &SlotAt(5));
    EXPECT_TRUE(Frozen());
}

TEST_F(TutorialChestTest, AHintedChestThatLeavesWhileFrozenFreesTheGame) {
    PutChest(0);
    StartTutorial();
    ASSERT_TRUE(Frozen());
    // The chest goes without a tap, so the click that would normally unfreeze the game cannot
    // come. The step has to notice the empty slot, and the frames below give it time to.
    eng::Destroy(ItemAt(0)->gameObject());
    Frames(2);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(chestStep->IsChecking());
}

TEST_F(TutorialChestTest, DestroyedWhileFrozenTheStepGivesTheGameItsTimeBack) {
    PutChest(0);
    StartTutorial();
    ASSERT_TRUE(Frozen());
    // The object is destroyed in the middle of a freeze, and no later frame of the step could
    // restore the time scale, so its removal has to do it.
    eng::Destroy(chestStep->gameObject());
    Frames(1);
    EXPECT_FALSE(Frozen());
}

TEST_F(TutorialChestTest, AnItemOfThePairThatGoesHidesItsArrows) {
    Put(ItemType::Rubber, 1, 0);
    Put(ItemType::Rubber, 1, 3);
    StartTutorial();
    mergeStep->StartMergeCheck();
    Seconds(0.9f);
    ASSERT_TRUE(mergeStep->IsHinting());
    eng::Ref<eng::GameObject> arrow1 = mergeStep->arrow1, arrow2 = mergeStep->arrow2;
    // The references to both arrows were taken before this, so they can be checked after the pair
    // has broken up. The wait below is long enough for a flight under way to end and another to
    // have started.
    eng::Destroy(ItemAt(3)->gameObject());
    Seconds(1.5f);
    EXPECT_FALSE(arrow1->activeSelf());
    EXPECT_FALSE(arrow2->activeSelf());
}

} // namespace
