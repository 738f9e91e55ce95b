/*
 * Tests how the contracts of a level are dealt out to the buttons. InjectTasks joins the level's
 * contracts with the bought ones, shuffles and groups them, then gives them to the buttons in
 * turn, skipping what is already held, and has the buttons make their first offer. Buttons and the
 * registry of bought contracts therefore have to exist before the call. Tests about order or
 * random numbers seed the generator right before dealing and use contracts with a chance of 0, so
 * that the offers draw nothing from the same sequence.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Contracts/TaskInjector.h"
#include "game/Levels/LevelConfig.h"
#include "game/Merge/ItemTier.h"
#include "game/Shop/BoughtTaskRegistry.h"
#include "tests/game/contracts/ContractFixture.h"

namespace {

using State = TaskAvailabilityController::State;

class TaskInjectorTest : public ContractFixture {
protected:
    // Gives the level to the component in AddComponent's callback; a test that wants an injector
    // without a level creates one by hand.
    TaskInjector* Injector() {
        return eng::GameObject::Create("TaskInjector")->AddComponent<TaskInjector>([&](TaskInjector& i) {
            i._levelConfig = &level;
        });
    }
    // Contracts that no pick offers, so that only the dealing draws random numbers.
    const TaskRequirement* Quiet(const std::string& title, bool repeated = false) {
        return &Contract(title, {{ItemType::Water, 1}}, 0, repeated);
    }
    // Lists the contracts as pointers in the button's order, so comparisons go by identity and not
    // by title.
    static std::vector<const TaskRequirement*> Held(const TaskAvailabilityController& c) {
        std::vector<const TaskRequirement*> out;
        for (const auto& e : c.AllTasks()) out.push_back(e.requirement);
        return out;
    }

    // The injector holds a pointer to this, so tests can fill the list before or after creating
    // it, as long as it is done before the deal.
    LevelConfig level;
};

// Five contracts for two buttons: the first gets the 1st, 3rd and 5th, the second the 2nd and 4th.
TEST_F(TaskInjectorTest, TwoButtonsAreDealtTheSortedListInTurn) {
    for (const char* t : {"A", "B", "C", "D", "E"}) level.allTasks.push_back(Quiet(t));
    TaskAvailabilityController* first = Button({-250, 640});
    TaskAvailabilityController* second = Button({250, 640});
    eng::Random::Seed(3);
    Injector()->InjectTasks();
    const auto a = Held(*first), b = Held(*second);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 2u);
    std::vector<const TaskRequirement*> all = {a[0], b[0], a[1], b[1], a[2]};
    // Sorting both lists by pointer leaves the shuffled order out of the comparison and checks
    // just that nothing is lost or doubled.
    std::sort(all.begin(), all.end());
    std::vector<const TaskRequirement*> expected = level.allTasks;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected) << "every contract once";
}

TEST_F(TaskInjectorTest, DeploysComeFirstThenRepeatedOnesEachGroupInItsShuffledOrder) {
    level.allTasks = {Quiet("Wire"),
                      Quiet("Deploy Mortar"),
                      Quiet("Heal", true),
                      Quiet("Deploy Minigun", true),
                      Quiet("Speed"),
                      Quiet("Deploy Flamer"),
                      Quiet("Oil", true),
                      Quiet("Deploy Blaster", true),
                      Quiet("deploy lowercase")};
    TaskAvailabilityController* c = Button();
    eng::Random::Seed(11);
    Injector()->InjectTasks();
    const auto held = Held(*c);

    // The same shuffle, from the end of the list, on the same seed.
    std::vector<const TaskRequirement*> shuffled = level.allTasks;
    // Seeding again replays the injector's numbers, which works because the shuffle is the first
    // thing to draw after the seed.
    eng::Random::Seed(11);
    // Range leaves out its upper bound. With 9 contracts the first draw is from 0 to 8 and swaps
    // with index 8, the next from 0 to 7, and so on for 8 draws; changing the injector's shuffle
    // means changing this loop.
    for (int n = static_cast<int>(shuffled.size()); n > 1;) {
        const int k = eng::Random::Range(0, n);
        --n;
        std::swap(shuffled[k], shuffled[n]);
    }
    // Group numbers in dealing order: 0 repeated deploys, 1 other deploys, 2 repeated contracts, 3
    // the rest. Searching back from position 0 matches "Deploy" at the start of the title alone.
    auto group = [](const TaskRequirement* t) {
        return (t->taskName.rfind("Deploy", 0) == 0 ? 0 : 2) + (t->isRepeated ? 0 : 1);
    };
    std::vector<const TaskRequirement*> expected;
    // One pass over the shuffled list per group keeps the shuffled order inside the group, as a
    // stable sort would.
    for (int g = 0; g < 4; ++g)
        for (const TaskRequirement* t : shuffled)
            if (group(t) == g) expected.push_back(t);
    EXPECT_EQ(held, expected);
    EXPECT_EQ(group(held.back()), 3) << "the title prefix is compared case-sensitively";
}

TEST_F(TaskInjectorTest, AContractAlreadyHeldIsSkippedWithoutLosingItsTurn) {
    const TaskRequirement* prefilled = Quiet("Prefilled");
    const TaskRequirement* a = Quiet("A");
    const TaskRequirement* b = Quiet("B");
    // Four entries hold two new contracts, as "Prefilled" is on the second button and the other
    // "A" is a duplicate. If a skip used up a turn, the order A, Prefilled, B, A would give A and
    // B to the same button.
    level.allTasks = {prefilled, a, a, b};
    TaskInjector* injector = Injector();
    // Whatever order the shuffle gives, the two skips cost no turn: one new contract each.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        TaskAvailabilityController* first = Button({-250, 640});
        TaskAvailabilityController* second = Button({250, 640});
        second->AddTask(prefilled);
        eng::Random::Seed(seed);
        injector->InjectTasks();
        EXPECT_EQ(Held(*first).size(), 1u);
        EXPECT_EQ(Held(*second).size(), 2u);
        injector->InjectTasks();
        EXPECT_EQ(Held(*first).size() + Held(*second).size(), 3u) << "a second deal adds nothing";
        // The buttons are replaced for the next seed while the injector stays, so a deal has to
        // work with the buttons present at that moment.
        eng::Destroy(first->gameObject());
        eng::Destroy(second->gameObject());
        Frames(1);
    }
}

// "Bought and listed" reaches the deal from both sources and must end up on the button once,
// giving three contracts and not four.
TEST_F(TaskInjectorTest, BoughtContractsJoinTheLevelsOwnOnceEach) {
    const TaskRequirement* listed = Quiet("Listed");
    const TaskRequirement* both = Quiet("Bought and listed");
    const TaskRequirement* bought = Quiet("Bought");
    level.allTasks = {listed, both};
    TaskAvailabilityController* c = Button();
    auto* registry = eng::GameObject::Create("BoughtTaskRegistry")->AddComponent<BoughtTaskRegistry>();
    registry->AddBoughtTask(bought);
    registry->AddBoughtTask(both);
    Injector()->InjectTasks();
    auto held = Held(*c);
    std::sort(held.begin(), held.end());
    std::vector<const TaskRequirement*> expected = {listed, both, bought};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(held, expected);
}

TEST_F(TaskInjectorTest, ADealOfOneOrNoneDrawsNoRandomNumber) {
    for (size_t count : {0u, 1u}) {
        SCOPED_TRACE(count);
        level.allTasks.clear();
        if (count) level.allTasks.push_back(Quiet("Only"));
        TaskAvailabilityController* c = Button();
        eng::Random::Seed(5);
        Injector()->InjectTasks();
        // If the deal drew nothing, this is the first number after seed 5, the same one that a
        // fresh seeding gives below.
        const int next = eng::Random::Range(0, 1'000'000);
        eng::Random::Seed(5);
        EXPECT_EQ(next, eng::Random::Range(0, 1'000'000));
        EXPECT_EQ(c->state(), State::Idle) << "nothing offerable: the button stays hidden";
        eng::Destroy(c->gameObject());
        // The injector has to go as well, since one created while another exists removes itself.
        eng::Destroy(TaskInjector::Instance()->gameObject());
        Frames(1);
    }
}

TEST_F(TaskInjectorTest, EveryButtonOffersItsFirstContractOnceDealt) {
    level.allTasks = {&Contract("Free", {}, 10), &Contract("Also free", {}, 10)};
    TaskAvailabilityController* first = Button({-250, 640});
    TaskAvailabilityController* second = Button({250, 640});
    Injector()->InjectTasks();
    // No frame passes and no test code refreshes the buttons, so the deal itself must have
    // triggered the offers.
    EXPECT_EQ(first->state(), State::Offered);
    EXPECT_EQ(second->state(), State::Offered);
}

TEST_F(TaskInjectorTest, WithoutALevelNothingIsDealt) {
    TaskAvailabilityController* c = Button();
    // Created without the callback, so no level is assigned to it.
    auto* injector = eng::GameObject::Create("TaskInjector")->AddComponent<TaskInjector>();
    EXPECT_EQ(injector->LevelConfig(), nullptr) << "no level was selected";
    eng::LogCapture log;
    injector->InjectTasks();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "InjectTasks called, but LevelConfig is null!"));
    EXPECT_TRUE(c->AllTasks().empty());
}

TEST_F(TaskInjectorTest, ASecondInjectorRemovesItself) {
    TaskInjector* first = Injector();
    TaskInjector* second = Injector();
    // A frame has to pass before the surplus object is gone and the count by name is down to one.
    Frames(1);
    EXPECT_EQ(TaskInjector::Instance(), first);
    EXPECT_EQ(CountNamed("TaskInjector"), 1);
    (void)second;
}

TEST_F(TaskInjectorTest, TheDumpShowsEveryButtonAndTheHandIns) {
    auto& scrap = Contract("Scrap", {{ItemType::Metal, 1, 2}, {ItemType::Rubber, 1}}, 10);
    auto& free = Contract("Free", {}, 10);
    Executor(free);
    level.allTasks = {&free};
    // One piece of metal where two are asked for, so "Scrap" is offered but not ready, and the
    // dump has a shortfall to show.
    Put(ItemType::Metal, 1, 0);
    TaskAvailabilityController* first = Button({-250, 640});
    TaskAvailabilityController* second = Button({250, 640});
    // Given to the second button beforehand; the level's only contract, "Free", then goes to the
    // first, where it is handed in.
    second->AddTask(&scrap);
    Injector()->InjectTasks();
    Frames(30);
    TapButton(*first);
    Frames(30);

    nlohmann::json root;
    engine().DumpState(root);
    const nlohmann::json& contracts = root["battle"]["contracts"];
    EXPECT_EQ(contracts["handedIn"], 1);
    ASSERT_EQ(contracts["buttons"].size(), 2u);
    // An idle button keeps its place in the array with a null title, so the indexes still match
    // the buttons.
    EXPECT_TRUE(contracts["buttons"][0]["title"].is_null()) << "the first button has nothing left to offer";
    const nlohmann::json& offer = contracts["buttons"][1];
    EXPECT_EQ(offer["title"], "Scrap");
    EXPECT_EQ(offer["ready"], false);
    EXPECT_EQ(
        offer["items"][0],
        (nlohmann::json{{"type", "Metal"}, {"level", 1}, {"count", 2}, {"onBoard", 1}, {"tier", ItemTier::Hex(1)}}));
    EXPECT_EQ(offer["items"][1]["type"], "Rubber");
    // The dump's screen point is the spot where TapButton taps, so a reader of the dump can aim at
    // the button with it.
    const eng::Vec2 at = ButtonCenter(*second);
    EXPECT_EQ(offer["screen"], (nlohmann::json{at.x, at.y}));
}

} // namespace
