/*
 * Follows a contract from the tap on its button to the payment: the asked items fly off and leave
 * their slots, the board change is announced, the executor's effect runs and a reward icon brings
 * the money. A typical test makes the contract and its executor, puts items in slots and only then
 * asks for the button with Offering, so that the offer finds a ready board. TapButton goes through
 * the pointer, while invoking onClick directly reaches the handler without a frame passing. Frames
 * and RunOut let the timed steps pass, after which the slots, the money, the executor's count and
 * the button's state are compared.
 */
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/Contracts/TaskInjector.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "tests/game/contracts/ContractFixture.h"

namespace {

using State = TaskAvailabilityController::State;

class ContractHandIn : public ContractFixture {
protected:
    // The flight, the hide, the reward flight: all over in well under two seconds.
    void RunOut() { Frames(120); }
    // One tyre on the board and two buttons each asking for a tyre, both ready.
    void TwoButtonsForOneTyre() {
        auto& mine = Contract("Mine", {{ItemType::Rubber, 1}}, 10);
        auto& theirs = Contract("Theirs", {{ItemType::Rubber, 1}}, 10);
        // Both contracts need an executor, because a hand-in that nobody carries out is set aside
        // instead of completed.
        Executor(mine);
        secondsExecutor = Executor(theirs);
        Put(ItemType::Rubber, 1, 0);
        first = Offering(mine);
        second = Button({250, 640});
        second->AddTask(&theirs);
        // AddTask puts the contract in the list; RefreshTasks makes the button pick it and begin
        // to move in, which the 30 frames below let finish.
        second->RefreshTasks();
        Frames(30);
        ASSERT_TRUE(second->IsTappable());
    }

    // Set by TwoButtonsForOneTyre and null in tests that don't call it.
    TaskAvailabilityController* first = nullptr;
    TaskAvailabilityController* second = nullptr;
    CountingExecutor* secondsExecutor = nullptr;
};

// Checks the hand-in at three moments: directly after the tap, 32 frames later when the items have
// landed but the reward has not, and after 32 more when the money is in.
TEST_F(ContractHandIn, AReadyTapTakesTheItemsRunsTheEffectAndPaysOnTheIconsArrival) {
    auto& task = Contract("Scrap", {{ItemType::Rubber, 1}, {ItemType::Metal, 1}}, 10);
    CountingExecutor* executor = Executor(task);
    Put(ItemType::Rubber, 1, 0);
    Put(ItemType::Metal, 1, 1);
    Put(ItemType::Water, 1, 2);
    TaskAvailabilityController* c = Offering(task);
    ASSERT_TRUE(c->IsTappable());
    TapButton(*c);
    // The contract counts as handed in and leaves the button's list at the tap, before its effect
    // has run, so completion alone doesn't mean that the items are gone.
    EXPECT_TRUE(TaskAvailabilityController::IsCompleted(&task));
    EXPECT_TRUE(c->AllTasks().empty());
    EXPECT_EQ(c->state(), State::HandingIn);
    EXPECT_NE(ItemAt(0), nullptr) << "the items keep their slots while they fly";
    Frames(32);
    EXPECT_EQ(executor->executed, 1);
    EXPECT_EQ(ItemAt(0), nullptr);
    EXPECT_EQ(ItemAt(1), nullptr);
    // The water was not asked for and must survive the hand-in.
    EXPECT_NE(ItemAt(2), nullptr);
    EXPECT_EQ(Money(), 0) << "the reward is paid when its icon arrives";
    Frames(32);
    // 15 is the default moneyPlus of Button; the same amount is added to the level's points.
    EXPECT_EQ(Money(), 15);
    EXPECT_EQ(loop->pointsOnLevel(), 15);
    EXPECT_EQ(CountNamed("Diamond"), 0);
}

// Two tyres lie on the board though one is asked for, so a second tap would find enough items. Its
// refusal must therefore come from the hand-in already under way.
TEST_F(ContractHandIn, ASecondTapWhileTheItemsFlyPaysNothing) {
    auto& task = Contract("Scrap", {{ItemType::Rubber, 1}}, 10, true);
    CountingExecutor* executor = Executor(task);
    Put(ItemType::Rubber, 1, 0);
    Put(ItemType::Rubber, 1, 5);
    TaskAvailabilityController* c = Offering(task);
    TapButton(*c);
    TapButton(*c);
    // Invoking the click directly passes by the pointer handling, so the handler itself has to
    // refuse the repeat.
    c->TaskButton()->onClick.Invoke();
    RunOut();
    EXPECT_EQ(executor->executed, 1);
    EXPECT_EQ(Money(), 15);
    EXPECT_NE(ItemAt(0), nullptr) << "one item was handed in, from the latest slot";
}

// The contract asks for a level 1 tyre. The merge turns both into one of level 2, which doesn't
// answer it, so the tap has to lose even though the button was ready before the drop.
TEST_F(ContractHandIn, ATapInTheFrameOfAMergeThatTookTheItemIsRefused) {
    auto& task = Contract("Tyre", {{ItemType::Rubber, 1}}, 10);
    CountingExecutor* executor = Executor(task);
    Put(ItemType::Rubber, 1, 0);
    Put(ItemType::Rubber, 1, 1);
    TaskAvailabilityController* c = Offering(task);
    ASSERT_TRUE(c->IsTappable());
    // The drop that merges the two tyres and a tap on the button, all in one frame.
    Press(Center(0));
    for (int i = 1; i <= 4; ++i) MoveTo(Center(0) + (Center(1) - Center(0)) * (i / 4.0f));
    // The order of these events matters: the release completes the merge first, and the press and
    // release on the button follow it before the next frame has passed.
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, Center(1));
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, ButtonCenter(*c));
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, ButtonCenter(*c));
    Frames(1);
    RunOut();
    EXPECT_EQ(executor->executed, 0);
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(TaskAvailabilityController::IsCompleted(&task));
    ASSERT_NE(ItemAt(1), nullptr);
    // Level 2 proves that the merge really took place, so the refusal was not caused by a drag
    // that failed.
    EXPECT_EQ(ItemAt(1)->ItemData()->level, 2);
}

// The button was ready when last checked, and no board change is announced afterwards. The click
// handler has to count the items again instead of relying on that earlier result.
TEST_F(ContractHandIn, TheTapChecksTheBoardItselfBeforeHandingIn) {
    auto& task = Contract("Tyre", {{ItemType::Rubber, 1}}, 10);
    CountingExecutor* executor = Executor(task);
    MergeableObject* tyre = Put(ItemType::Rubber, 1, 0);
    TaskAvailabilityController* c = Offering(task);
    ASSERT_TRUE(c->IsTappable());
    // Gone without a word to the button.
    eng::Destroy(tyre->gameObject());
    // The capture has to exist before the click, or the refusal's log line would be missed.
    eng::LogCapture log;
    c->TaskButton()->onClick.Invoke();
    EXPECT_TRUE(log.Contains("is not ready; the tap is refused"));
    EXPECT_FALSE(c->IsTappable());
    RunOut();
    EXPECT_EQ(executor->executed, 0);
    EXPECT_EQ(Money(), 0);
}

TEST_F(ContractHandIn, AContractWithoutItemsRunsInsideTheTapAndLeavesTheBoard) {
    auto& task = Contract("Free", {}, 10);
    CountingExecutor* executor = Executor(task);
    Put(ItemType::Rubber, 1, 0);
    TaskAvailabilityController* c = Offering(task);
    ASSERT_TRUE(c->IsTappable()) << "nothing asked, so ready on any board";
    // Clears the fixture's count of board announcements, so that the value noted by the executor
    // covers this tap alone.
    isSetted = 0;
    c->TaskButton()->onClick.Invoke();
    EXPECT_EQ(executor->executed, 1);
    // One announcement comes before the effect even though no item was taken, so listeners of the
    // board hear of this hand-in as well.
    EXPECT_EQ(executor->isSettedAtEffect, std::vector<int>{1});
    EXPECT_EQ(c->state(), State::Hiding) << "the completion steps ran inside the tap";
    EXPECT_NE(ItemAt(0), nullptr);
}

// Two tyres are asked for and lie in slots 0, 3 and 5: slots 5 and 3 are emptied, 0 is kept. One
// piece of metal is asked for from slots 1 and 6: 6 is emptied, 1 is kept.
TEST_F(ContractHandIn, ItemsAreTakenFromTheLatestSlotsEntryByEntry) {
    auto& pair = Contract("Pair", {{ItemType::Rubber, 1, 2}, {ItemType::Metal, 1}}, 10);
    Executor(pair);
    for (int slot : {0, 3, 5}) Put(ItemType::Rubber, 1, slot);
    for (int slot : {1, 6}) Put(ItemType::Metal, 1, slot);
    TaskAvailabilityController* c = Offering(pair);
    TapButton(*c);
    RunOut();
    EXPECT_NE(ItemAt(0), nullptr) << "the tyre in the earliest slot stays";
    EXPECT_EQ(ItemAt(3), nullptr);
    EXPECT_EQ(ItemAt(5), nullptr);
    EXPECT_NE(ItemAt(1), nullptr);
    EXPECT_EQ(ItemAt(6), nullptr);
}

TEST_F(ContractHandIn, TheBoardChangeIsAnnouncedOnceAfterTheLastSlotIsFreedAndBeforeTheEffect) {
    auto& task = Contract("Three", {{ItemType::Rubber, 1, 3}}, 10);
    CountingExecutor* executor = Executor(task);
    for (int slot : {0, 1, 2}) Put(ItemType::Rubber, 1, slot);
    TaskAvailabilityController* c = Offering(task);
    std::vector<int> itemsLeftAtChange;
    // Counts the asked tyres still in their slots at the moment of the announcement, which a check
    // after RunOut could no longer tell.
    MergeableObject::IsSetted.Add(&itemsLeftAtChange, [&] {
        int left = 0;
        for (int i : {0, 1, 2}) left += ItemAt(i) != nullptr;
        itemsLeftAtChange.push_back(left);
    });
    isSetted = 0;
    TapButton(*c);
    RunOut();
    EXPECT_EQ(isSetted, 1);
    // A single entry of 0 means one announcement with all three slots already free. Announcing per
    // item would give several entries, and announcing too early a count above 0.
    EXPECT_EQ(itemsLeftAtChange, std::vector<int>{0});
    EXPECT_EQ(executor->isSettedAtEffect, std::vector<int>{1});
}

TEST_F(ContractHandIn, AFlyingItemCannotBeDraggedNorDroppedOnAndTheHandInCompletes) {
    auto& task = Contract("Tyre", {{ItemType::Rubber, 1}}, 10);
    CountingExecutor* executor = Executor(task);
    // A Ref turns false once its object is destroyed, which lets the checks below ask whether the
    // tyre is gone. The tyre in slot 2 is the one handed in, as the later slot goes first.
    eng::Ref<MergeableObject> spare = Put(ItemType::Rubber, 1, 0);
    eng::Ref<MergeableObject> tyre = Put(ItemType::Rubber, 1, 2);
    TaskAvailabilityController* c = Offering(task);
    TapButton(*c);
    ASSERT_TRUE(tyre->IsHandedIn());
    // A drag of the item itself, wherever it is on its way, let go over a free slot.
    int drags = 0;
    tyre->OnDragStart.Add(&drags, [&] { ++drags; });
    eng::PointerEventData e;
    e.position = Center(3);
    // The drag handlers are called directly, so the check doesn't depend on the pointer hitting an
    // item in motion.
    tyre->OnBeginDrag(e);
    tyre->OnDrag(e);
    tyre->OnEndDrag(e);
    EXPECT_EQ(drags, 0);
    // An equal item dropped on the flying one's slot would merge into it: it goes home instead.
    Drag(0, 2);
    // The flying tyre keeps slot 2 until the hand-in takes it, so nothing else can settle there
    // meanwhile.
    EXPECT_EQ(SlotAt(2).CurrentObject(), tyre.Get()) << "the slot stays reserved";
    EXPECT_EQ(SlotAt(3).CurrentObject(), nullptr);
    RunOut();
    EXPECT_FALSE(tyre);
    EXPECT_EQ(SlotAt(2).CurrentObject(), nullptr);
    ASSERT_TRUE(spare);
    EXPECT_EQ(ItemAt(0), spare.Get());
    EXPECT_EQ(spare->ItemData()->level, 1);
    EXPECT_EQ(executor->executed, 1);
    EXPECT_EQ(Money(), 15);
}

TEST_F(ContractHandIn, AnItemFlyingForOneButtonIsNotCountedByAnother) {
    TwoButtonsForOneTyre();
    TapButton(*first);
    // Announces a board change by hand, which makes the second button count its items again while
    // the tyre is still in flight.
    MergeableObject::TriggerSetted();
    EXPECT_FALSE(second->IsTappable()) << "the one tyre is on its way to the first button";
}

// Readiness reads only items resting on the board: one flying off to another button's contract,
// or still flying in from a chest, leaves a button looking, dumping and tapping as not ready
// until the board really holds what it asks for.
TEST_F(ContractHandIn, ItemsInFlightNeverMakeAButtonReady) {
    TwoButtonsForOneTyre();
    // Reads readiness as the player sees it, from the colour of the first requirement's label,
    // apart from what IsTappable and Describe report.
    auto looksReady = [&] { return LabelColour(*second, 0) == second->_sufficientColor; };
    ASSERT_TRUE(looksReady());

    TapButton(*first);
    EXPECT_FALSE(second->IsTappable()) << "the one tyre is on its way to the first button";
    EXPECT_FALSE(second->Describe()["ready"]);
    EXPECT_EQ(second->Describe()["items"][0]["onBoard"], 0);
    EXPECT_FALSE(looksReady());
    // Lets the first hand-in finish, which empties the board and frees slot 0 for the chest's
    // item.
    RunOut();

    // A chest's tyre counts from its landing on.
    Put(ChestTemplate(3, 1), 5);
    Tap(Center(5));
    // The chest's tyre holds its slot from the start of its flight, so an occupied slot alone must
    // not count as an item on the board.
    ASSERT_NE(ItemAt(0), nullptr);
    ASSERT_TRUE(ItemAt(0)->IsFlying());
    EXPECT_FALSE(second->IsTappable());
    EXPECT_FALSE(second->Describe()["ready"]);
    EXPECT_FALSE(looksReady());
    // A refused tap leaves the contract offered, so the same button can still hand it in after the
    // landing.
    TapButton(*second);
    EXPECT_EQ(second->state(), State::Offered) << "refused";
    Settle();
    EXPECT_TRUE(second->IsTappable()) << "landed";
    EXPECT_TRUE(second->Describe()["ready"]);
    EXPECT_TRUE(looksReady());
    TapButton(*second);
    RunOut();
    EXPECT_EQ(secondsExecutor->executed, 1);
}

TEST_F(ContractHandIn, AContractNobodyCarriesOutIsSetAsideUnpaid) {
    auto& orphan = Contract("Orphan", {{ItemType::Rubber, 1}}, 10);
    auto& next = Contract("Next", {}, 10);
    Executor(next);
    Put(ItemType::Rubber, 1, 0);
    // Present here so that its count of hand-ins can be shown to stay at 0.
    eng::GameObject::Create("TaskInjector")->AddComponent<TaskInjector>();
    TaskAvailabilityController* c = Offering(orphan);
    // Added after "Orphan" is on offer, so the tap is certain to hit the contract without an
    // executor.
    c->AddTask(&next);
    eng::LogCapture log;
    TapButton(*c);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no executor carries out \"Orphan\""));
    RunOut();
    EXPECT_FALSE(TaskAvailabilityController::IsCompleted(&orphan));
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(TaskInjector::Instance()->HandedIn(), 0);
    EXPECT_NE(ItemAt(0), nullptr);
    EXPECT_EQ(c->CurrentTask(), &next) << "the button moves on to the next contract";
    // One entry is left, so "Orphan" was dropped from the list and cannot be offered here again.
    ASSERT_EQ(c->AllTasks().size(), 1u);
}

// Both executors react to the same hand-in, but completion must not be counted per executor: the
// money and the level's points end at 15, not 30.
TEST_F(ContractHandIn, TwoExecutorsOfOneContractCompleteItOnce) {
    auto& task = Contract("Twin", {{ItemType::Rubber, 1}}, 10);
    CountingExecutor* one = Executor(task);
    CountingExecutor* two = Executor(task);
    Put(ItemType::Rubber, 1, 0);
    TaskAvailabilityController* c = Offering(task);
    TapButton(*c);
    RunOut();
    EXPECT_EQ(one->executed + two->executed, 2) << "each carries out its effect";
    EXPECT_EQ(Money(), 15) << "the reward is paid once";
    EXPECT_EQ(loop->pointsOnLevel(), 15);
}

} // namespace
