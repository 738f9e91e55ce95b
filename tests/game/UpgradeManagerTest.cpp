/*
 * Exercises the upgrade store that the fixture hands out through `upgrades()`: amounts summed per
 * key, a save list that replaces the contents, a step that scales a level, and one surviving
 * instance when a second scene brings its own copy.
 */
#include "game/Upgrades/UpgradeManager.h"
#include "engine/core/GameObject.h"
#include "tests/game/ProgressFixture.h"

using UpgradeStore = ProgressFixture;

TEST_F(UpgradeStore, LevelsAddUpAndUnknownKeysReadZero) {
    EXPECT_EQ(upgrades()->GetParameter("WarehouseUpgradeParam"), 0);
    upgrades()->AddParameter("WarehouseUpgradeParam", 1);
    EXPECT_EQ(upgrades()->GetParameter("WarehouseUpgradeParam"), 1);
    upgrades()->AddParameter("WarehouseUpgradeParam", 1);
    EXPECT_EQ(upgrades()->GetParameter("WarehouseUpgradeParam"), 2);
    EXPECT_EQ(upgrades()->GetParameter("BaseHealthUpgradeParam"), 0);
}

TEST_F(UpgradeStore, LoadingReplacesEverythingAndALaterDuplicateWins) {
    upgrades()->AddParameter("Old", 5);
    // The second "B" overwrites the value but keeps the first one's place, so the list reads back
    // as B 4, A 2. "Old" is gone because loading starts from nothing.
    std::vector<UpgradeEntry> saved = {{"B", 1}, {"A", 2}, {"B", 4}};
    upgrades()->LoadFromSaveData(&saved);
    EXPECT_EQ(upgrades()->GetSaveData(), (std::vector<UpgradeEntry>{{"B", 4}, {"A", 2}}));
    upgrades()->LoadFromSaveData(nullptr);
    EXPECT_TRUE(upgrades()->GetSaveData().empty());
}

TEST_F(UpgradeStore, AppliedValueUsesTheButtonStep) {
    upgrades()->AddParameter("BaseHealthUpgradeParam", 3);
    EXPECT_EQ(upgrades()->GetAppliedValue("BaseHealthUpgradeParam"), 3);
    // Without a step the level counts as it is, 3; a step of 25 makes it 3 * 25 = 75.
    upgrades()->SetStep("BaseHealthUpgradeParam", 25);
    EXPECT_EQ(upgrades()->GetAppliedValue("BaseHealthUpgradeParam"), 75);
}

TEST_F(UpgradeStore, ALaterCopyRemovesItselfAndTheFirstSurvivesSceneLoads) {
    UpgradeManager* first = upgrades();
    first->AddParameter("A", 1);
    engine().scenes().Register("Other", [] { eng::GameObject::Create("Copy")->AddComponent<UpgradeManager>(); });
    engine().scenes().Load("Other");
    Frames(2);
    EXPECT_EQ(upgrades(), first);
    EXPECT_EQ(engine().FindAll<UpgradeManager>().size(), 1u);
    EXPECT_EQ(upgrades()->GetParameter("A"), 1);
}
