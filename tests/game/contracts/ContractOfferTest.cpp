/*
 * Covers how a button chooses a contract, shows it, judges whether it is ready and lets it go
 * again. AddTask fills a button's list and RefreshTasks draws from it by weight, where the weight
 * is the contract's chance times a factor for the requirements the board meets. Deploy contracts
 * and prerequisites add conditions of their own, and a queued contract goes ahead of the draw.
 * Moves in and out take several frames, so tests call Frames(30) before they look at a settled
 * button. Changes to the board reach the buttons through the static events of MergeableObject.
 */
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Guns/PlayerBaseManager.h"
#include "game/Merge/MergeableObject.h"
#include "tests/game/contracts/ContractFixture.h"

namespace {

using State = TaskAvailabilityController::State;
// Label colours of a requirement the board doesn't meet (white) and of one it does (green).
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGreen{0, 1, 0, 1};

class ContractOffer : public ContractFixture {
protected:
    // Returns the contract's weight in the coming draw, or -1 if it is no candidate; the weights
    // expected here are positive, so a missing contract fails the comparison.
    float WeightOf(TaskAvailabilityController& c, const TaskRequirement& task) {
        for (const auto& candidate : c.RandomCandidates())
            if (candidate.entry.requirement == &task) return candidate.weight;
        return -1;
    }
    // Empties all 16 slots and lets a frame pass, so that the destroyed items are gone before the
    // next case puts its own.
    void ClearBoard() {
        for (int i = 0; i < 16; ++i)
            if (MergeableObject* item = ItemAt(i)) eng::Destroy(item->gameObject());
        Frames(1);
    }
};

TEST_F(ContractOffer, AHalfSatisfiedContractWeighsTwiceAnUnsatisfiedOne) {
    auto& a = Contract("A", {{ItemType::Rubber, 1}, {ItemType::Metal, 1}}, 40);
    auto& b = Contract("B", {{ItemType::Water, 1}}, 40);
    Put(ItemType::Rubber, 1, 0);
    TaskAvailabilityController* c = Button();
    c->AddTask(&a);
    c->AddTask(&b);
    const auto candidates = c->RandomCandidates();
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].entry.requirement, &a) << "candidates keep the list's order";
    EXPECT_FLOAT_EQ(candidates[0].weight, 40);
    EXPECT_FLOAT_EQ(candidates[1].weight, 20);
}

TEST_F(ContractOffer, TheFactorGrowsWithTheSatisfiedEntriesTwoOfTwoBeingOneAndAHalf) {
    const std::vector<Need> three = {{ItemType::Rubber, 1}, {ItemType::Metal, 1}, {ItemType::Water, 1}};
    // The factors follow 0.5 + 0.5 per satisfied entry: none gives 0.5, two give 1.5, three give
    // 2. The exception is a contract with a single entry, which gets 2 when met instead of 1.
    struct Case {
        int entries;
        int satisfied;
        float factor;
    } cases[] = {{0, 0, 0.5f}, {1, 0, 0.5f}, {1, 1, 2.0f}, {2, 1, 1.0f},
                 {2, 2, 1.5f}, {3, 1, 1.0f}, {3, 2, 1.5f}, {3, 3, 2.0f}};
    TaskAvailabilityController* c = Button();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.satisfied) + " of " + std::to_string(k.entries));
        auto& task = Contract("T", std::vector<Need>(three.begin(), three.begin() + k.entries), 10);
        for (int i = 0; i < k.satisfied; ++i) Put(three[i].type, three[i].level, i);
        // Replaces the list directly, so the contract of the previous case is no longer a
        // candidate.
        c->_allTasks = {{&task}};
        EXPECT_FLOAT_EQ(WeightOf(*c, task), 10 * k.factor);
        ClearBoard();
    }
}

// Each contract has one entry. The tyre satisfies A, so it weighs 40 * 2 = 80, while B stays at 40
// * 0.5 = 20.
TEST_F(ContractOffer, ThePickFollowsTheWeights) {
    auto& a = Contract("A", {{ItemType::Rubber, 1}}, 40);
    auto& b = Contract("B", {{ItemType::Water, 1}}, 40);
    Put(ItemType::Rubber, 1, 0);
    TaskAvailabilityController* c = Button();
    c->AddTask(&a);
    c->AddTask(&b);
    // A fixed seed gives the same 600 picks on each run; the tolerance of 0.05 allows 30 picks
    // either way.
    eng::Random::Seed(7);
    std::map<const TaskRequirement*, int> picked;
    for (int i = 0; i < 600; ++i) {
        // Refreshing draws anew even when a contract is already on offer, which is what makes the
        // repeated sampling possible.
        c->RefreshTasks();
        ++picked[c->CurrentTask()];
    }
    // 80 against 20: four picks in five go to the contract the board satisfies.
    EXPECT_NEAR(picked[&a] / 600.0, 0.8, 0.05);
    // The sum shows that no refresh left the button without a contract.
    EXPECT_EQ(picked[&a] + picked[&b], 600);
}

TEST_F(ContractOffer, OneItemAnswersOnlyOneOfTwoEntriesOfItsKind) {
    auto& twice = Contract("Twice", {{ItemType::Rubber, 1}, {ItemType::Rubber, 1}}, 10);
    Executor(twice);
    Put(ItemType::Rubber, 1, 0);
    TaskAvailabilityController* c = Offering(twice);
    // With the single tyre both entries count as met, so the factor is that of two of two: 10 *
    // 1.5 = 15. Readiness is stricter: the first entry uses the tyre up and the second finds none.
    EXPECT_FLOAT_EQ(WeightOf(*c, twice), 15) << "the weighting holds each entry against the whole board";
    EXPECT_FALSE(c->IsTappable());
    EXPECT_EQ(LabelColour(*c, 0), kGreen);
    EXPECT_EQ(LabelColour(*c, 1), kWhite);

    Put(ItemType::Rubber, 1, 1);
    MergeableObject::TriggerSetted();
    EXPECT_TRUE(c->IsTappable());
    EXPECT_EQ(LabelColour(*c, 1), kGreen);
}

TEST_F(ContractOffer, AnotherAssetOfTheSameKindAndLevelAnswers) {
    // A copy with its own address and name; the contract is met all the same, so items are matched
    // by type and level and not by which data object they point to.
    MergeItemData twin = Data(ItemType::Metal, 2);
    twin.name = "OtherScrap";
    auto& task = Contract("Scrap", {}, 10);
    task.requiredItems.push_back({&twin, 1});
    Put(ItemType::Metal, 2, 0);
    TaskAvailabilityController* c = Offering(task);
    EXPECT_TRUE(c->IsTappable());
}

TEST_F(ContractOffer, ShowingAContractFillsTheButtonAndTakesItsTapAlone) {
    auto& task = Contract("Fuel run", {{ItemType::Rubber, 1, 2}, {ItemType::Water, 1}}, 10);
    TaskAvailabilityController* c = Button();
    int foreign = 0;
    // A listener put there before the offer. It has to be gone once the contract is shown, or one
    // tap would trigger two actions.
    c->TaskButton()->onClick.AddListener([&] { ++foreign; });
    c->AddTask(&task);
    c->RefreshTasks();
    Frames(30);
    EXPECT_EQ(c->_taskNameText->text, "Fuel run");
    std::vector<eng::Transform*> icons = c->_iconParent->transform().children();
    ASSERT_EQ(icons.size(), 2u);
    // Two asked: a count beside the level, not in its place.
    EXPECT_EQ(icons[0]->Find("Count")->gameObject().GetComponent<eng::Text>()->text, "\u00D72");
    EXPECT_EQ(icons[1]->gameObject().GetComponentInChildren<eng::Image>(true)->sprite.name, "💧1");
    EXPECT_EQ(c->TaskButton()->onClick.listenerCount(), 1u) << "the button's tap belongs to the offer";
    c->TaskButton()->onClick.Invoke();
    EXPECT_EQ(foreign, 0);
}

// The hidden place lies 60 units below the shown one, 640 - 60 = 580, at 0.8 of full size.
TEST_F(ContractOffer, TheButtonMovesInAndOutOnRealTime) {
    auto& task = Contract("Any", {}, 10);
    TaskAvailabilityController* c = Button({-250, 640});
    auto* rect = c->GetComponent<eng::RectTransform>();
    EXPECT_EQ(rect->anchoredPosition(), (eng::Vec2{-250, 580})) << "it starts hidden, below its place";
    EXPECT_FLOAT_EQ(c->transform().localScale().x, 0.8f);
    // With the time scale at 0, scaled time stands still, so the button can only arrive if its
    // movement runs on real time.
    eng::Time::SetTimeScale(0);
    c->AddTask(&task);
    c->RefreshTasks();
    Frames(30);
    EXPECT_EQ(rect->anchoredPosition(), (eng::Vec2{-250, 640}));
    EXPECT_FLOAT_EQ(c->transform().localScale().x, 1.0f);
    // With an empty list the refresh finds nothing to offer, and the button moves back out and
    // ends idle.
    c->_allTasks.clear();
    c->RefreshTasks();
    Frames(30);
    EXPECT_EQ(c->state(), State::Idle);
    EXPECT_EQ(rect->anchoredPosition(), (eng::Vec2{-250, 580}));
    // The time scale is global and would otherwise stay at 0 for the tests that follow.
    eng::Time::SetTimeScale(1);
}

TEST_F(ContractOffer, AChanceOfZeroIsNeverPickedButAGunItemQueuesItsDeploy) {
    auto& mortar = Contract("Deploy Mortar", {{ItemType::Weapon, 3}}, 0);
    auto& rival = Contract("Rival", {{ItemType::Water, 1}}, 100);
    auto& quick = Contract("Quick", {}, 1);
    Executor(mortar);
    Executor(quick);
    TaskAvailabilityController* c = Button();
    for (auto* t : {&mortar, &rival, &quick}) c->AddTask(t);
    // "Rival" and "Quick" can still be drawn, so the refreshes have something to pick; 100 draws
    // without the mortar show that a weight of 0 shuts it out.
    for (int i = 0; i < 100; ++i) {
        c->RefreshTasks();
        ASSERT_NE(c->CurrentTask(), &mortar);
    }
    Put(ItemType::Weapon, 3, 0);
    // Forces the contract without a draw, since "Quick" with its chance of 1 would rarely win
    // against "Rival".
    ASSERT_TRUE(c->TryForceSetTask(&quick));
    Frames(30);
    TapButton(*c);
    // Handing in "Quick" finds the gun item on the board and queues the matching deploy. It is
    // offered after the button has moved out, ahead of "Rival", which would win a draw.
    EXPECT_EQ(c->QueuedPriorityTask(), &mortar);
    Frames(30);
    EXPECT_EQ(c->CurrentTask(), &mortar) << "offered next, whatever its chance";
    EXPECT_EQ(c->QueuedPriorityTask(), nullptr);
    EXPECT_TRUE(c->IsTappable());
}

TEST_F(ContractOffer, ADeployIsPassedOverWhileTheBaseHasNoFreeGunPoint) {
    auto& minigun = Contract("Deploy Minigun", {{ItemType::Weapon, 1}}, 100);
    auto& quick = Contract("Quick", {}, 1);
    Executor(minigun);
    Executor(quick);
    // One free gun point is enough for the deploy to be queued below, so the later drop can be put
    // down to that last point being taken.
    FillGunPointsLeaving(1);
    Put(ItemType::Weapon, 1, 0);
    TaskAvailabilityController* c = Button();
    c->AddTask(&minigun);
    c->AddTask(&quick);
    ASSERT_TRUE(c->TryForceSetTask(&quick));
    Frames(30);
    TapButton(*c);
    ASSERT_EQ(c->QueuedPriorityTask(), &minigun);
    // The last point is taken while the button moves out: the queued deploy is dropped.
    base->SpawnNeWeapon(0);
    Frames(30);
    EXPECT_EQ(c->CurrentTask(), nullptr);
    EXPECT_EQ(c->state(), State::Idle) << "the random pick passes the deploy over too";
    // "Quick" is handed in and the deploy is barred, so nothing remains to draw. Repeating the
    // refresh shows that the empty result is no matter of chance.
    for (int i = 0; i < 20; ++i) {
        c->RefreshTasks();
        EXPECT_EQ(c->CurrentTask(), nullptr);
    }
}

TEST_F(ContractOffer, AnOfferedDeployIsDroppedWhenTheBaseFillsUp) {
    auto& minigun = Contract("Deploy Minigun", {{ItemType::Weapon, 1}}, 100);
    Executor(minigun);
    FillGunPointsLeaving(1);
    Put(ItemType::Weapon, 1, 0);
    TaskAvailabilityController* c = Offering(minigun);
    ASSERT_TRUE(c->IsTappable());
    base->SpawnNeWeapon(3);
    // Clicked without a frame in between, so the tap has to look at the free gun points itself.
    c->TaskButton()->onClick.Invoke();
    EXPECT_FALSE(TaskAvailabilityController::IsCompleted(&minigun)) << "the tap is refused";
    Frames(30);
    EXPECT_EQ(c->state(), State::Idle);
    EXPECT_NE(ItemAt(0), nullptr) << "the gun item stays on the board";
}

TEST_F(ContractOffer, APrerequisiteHandedInOnAnyButtonOrEarlierLevelUnlocksItsDependent) {
    auto& first = Contract("First", {}, 10);
    auto& second = Contract("Second", {}, 10);
    second.isDependent = true;
    // The dependent contract points at its prerequisite, and completion is looked up by that
    // contract, so it doesn't matter which button handed it in.
    second.prerequisiteTask = &first;
    Executor(first);
    Executor(second);
    TaskAvailabilityController* waiting = Button({250, 640});
    waiting->AddTask(&second);
    waiting->RefreshTasks();
    EXPECT_EQ(waiting->state(), State::Idle) << "it waits for its prerequisite";
    TaskAvailabilityController* other = Offering(first);
    TapButton(*other);
    EXPECT_EQ(waiting->CurrentTask(), &second) << "a hand-in anywhere wakes an idle button";

    // A later level: new buttons, the same run.
    eng::Destroy(waiting->gameObject());
    // Both buttons go, so what unlocks the contract next cannot be stored in either of them.
    eng::Destroy(other->gameObject());
    Frames(1);
    TaskAvailabilityController* later = Button();
    later->AddTask(&second);
    later->RefreshTasks();
    EXPECT_EQ(later->CurrentTask(), &second);

    // Clears the record of completed contracts, which outlives the buttons but not the run.
    Restart();
    EXPECT_FALSE(TaskAvailabilityController::IsCompleted(&first)) << "a new run starts with nothing handed in";
}

TEST_F(ContractOffer, ARepeatedContractReturnsHalfASecondAfterItsHandIn) {
    auto& again = Contract("Again", {}, 10, true);
    Executor(again);
    TaskAvailabilityController* c = Offering(again);
    TapButton(*c);
    EXPECT_TRUE(c->AllTasks().empty());
    // Twenty frames are enough for the hide and the refresh after it, but fall short of the half
    // second; the 12 frames further down carry the test past it.
    Frames(20);
    EXPECT_EQ(c->state(), State::Idle) << "the refresh after the hide does not see it yet";
    EXPECT_EQ(c->CurrentTask(), nullptr);
    Frames(12);
    ASSERT_EQ(c->AllTasks().size(), 1u);
    EXPECT_EQ(c->CurrentTask(), &again) << "back at the end of the list, and offered by the idle button";
    EXPECT_EQ(c->state(), State::Offered);
}

TEST_F(ContractOffer, EveryBoardChangeRechecksTheOffer) {
    auto& task = Contract("Scrap", {{ItemType::Metal, 1}}, 10);
    TaskAvailabilityController* c = Offering(task);
    EXPECT_FALSE(c->IsTappable());
    EXPECT_EQ(LabelColour(*c, 0), kWhite);
    Put(ItemType::Metal, 1, 4);
    // Puts the board change out to the button, which then updates both its readiness and the
    // label's colour.
    MergeableObject::TriggerSetted();
    EXPECT_TRUE(c->IsTappable());
    EXPECT_EQ(LabelColour(*c, 0), kGreen);
}

TEST_F(ContractOffer, AnItemLostToACarDropsTheOfferAndTheButtonAtOnce) {
    auto& task = Contract("Gun", {{ItemType::Weapon, 1}}, 10);
    auto& spare = Contract("Spare", {{ItemType::Weapon, 1}}, 10);
    TaskAvailabilityController* c = Button();
    c->AddTask(&task);
    c->AddTask(&spare);
    // Two guns and a car: the drag below gives the gun in slot 0 to the car in slot 1, and the one
    // in slot 2 stays to satisfy a contract afterwards.
    Put(ItemType::Weapon, 1, 0);
    Put(ItemType::Weapon, 1, 2);
    Put(ItemType::Auto, 1, 1);
    c->RefreshTasks();
    Frames(30);
    ASSERT_TRUE(c->IsTappable());
    // Starts as true, so the test also fails if the event is not raised at all.
    bool tappableWhenLost = true;
    MergeableObject::OnMergeableObjectChanged.Add(&tappableWhenLost,
                                                  [&](MergeableObject*) { tappableWhenLost = c->IsTappable(); });
    Drag(0, 1);
    EXPECT_FALSE(tappableWhenLost) << "not tappable from the moment the item went";
    EXPECT_EQ(c->state(), State::Hiding);
    Frames(30);
    EXPECT_EQ(c->state(), State::Offered) << "a gun item is left, so a contract is offered again";
    // Dropping an offer is no hand-in: both contracts remain and can be drawn again.
    EXPECT_EQ(c->AllTasks().size(), 2u) << "the dropped contract stays in the list";
}

} // namespace
