/*
 * Checks how a TaskManager picks the executor for a contract and how, when two managers are made
 * in one run, the first stays the instance.
 */
#include "game/Contracts/TaskManager.h"

#include "engine/core/GameObject.h"
#include "tests/game/contracts/ContractFixture.h"

namespace {

class TaskManagerTest : public ContractFixture {};

// `own` also has a pair in the list, yet its executorTemplate comes first. For `mapped` the
// half-empty pair {&mapped, nullptr} is passed over, so `first` wins over `later`.
TEST_F(TaskManagerTest, AContractsOwnExecutorWinsThenTheFirstPairMadeForIt) {
    auto& own = Contract("Own", {}, 10);
    auto& mapped = Contract("Mapped", {}, 10);
    auto& unknown = Contract("Unknown", {}, 10);
    CountingExecutor* ownExecutor = Executor(own);
    CountingExecutor* first = Executor(mapped);
    CountingExecutor* later = Executor(mapped);
    own.executorTemplate = ownExecutor;
    auto* manager = eng::GameObject::Create("TaskManager")->AddComponent<TaskManager>([&](TaskManager& m) {
        m._mappings = {{&own, first}, {nullptr, first}, {&mapped, nullptr}, {&mapped, first}, {&mapped, later}};
    });
    EXPECT_EQ(manager->GetExecutorFor(&own), ownExecutor);
    EXPECT_EQ(manager->GetExecutorFor(&mapped), first);
    EXPECT_EQ(manager->GetExecutorFor(&unknown), nullptr);
    EXPECT_EQ(manager->GetExecutorFor(nullptr), nullptr);
}

TEST_F(TaskManagerTest, OneRegistryServesTheWholeRun) {
    auto* first = eng::GameObject::Create("TaskManager")->AddComponent<TaskManager>();
    eng::GameObject::Create("TaskManager")->AddComponent<TaskManager>();
    // The surplus manager is counted only after a frame has run, so its removal has had time to
    // take effect.
    Frames(1);
    EXPECT_EQ(TaskManager::Instance(), first);
    EXPECT_EQ(CountNamed("TaskManager"), 1);
    EXPECT_TRUE(first->gameObject()->keptAcrossLoads());
}

} // namespace
