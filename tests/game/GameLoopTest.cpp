/*
 * Plays the end of a level through GameLoopManager and checks everything a result touches: the
 * window shown, the rewards, the save, the progress event and the level the next menu start
 * selects. StartLevel must come first in each test, since it makes the worlds, the balances, both
 * windows and the keeper that Win and Lose are called on. Some tests then call NewRun and repeat
 * the menu start, so the outcome is read from the save and not from objects still alive. A level
 * takes only its first result, and later calls change nothing.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/Analytics/AnalyticsServiceActivator.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Shop/PlayerMoney.h"
#include "game/UI/GameStartManager.h"
#include "game/UI/ResultWindow.h"
#include "game/Upgrades/UpgradePoints.h"
#include "tests/game/ProgressFixture.h"

namespace {
// A battle keeper with both windows, each with its two lines, all hidden.
class LevelEnd : public ProgressFixture {
protected:
    // World and level count from 0, so (0, 2) is the third level of the first world. They go into
    // the record before the menu start, which selects the level from it. The last two arguments
    // are the rewards for a win.
    void StartLevel(int world, int level, int money, int upgradePoints) {
        SaveManager::SaveData().worldIndex = world;
        SaveManager::SaveData().levelIndex = level;
        SaveManager::Save();
        MakeWorlds({3, 3});
        RunMenuStart();
        win_ = MakeWindow("WinWindow");
        lose_ = MakeWindow("LoseWindow");
        auto* keeper = eng::GameObject::Create("GameLoop");
        loop_ = keeper->AddComponent<GameLoopManager>([&](GameLoopManager& g) {
            g._winUI = win_;
            g._loseUI = lose_;
            g.money = money;
            g.upgradePoints = upgradePoints;
        });
    }

    // Lines and window all start hidden, so whatever a test finds active was opened by the result.
    // The labels are made before the ResultWindow because its setup callback stores pointers to
    // them.
    eng::GameObject* MakeWindow(const std::string& name) {
        auto* window = eng::GameObject::Create(name);
        auto* upgradeLine = eng::GameObject::Create("UpgradeLine", window);
        auto* pointLine = eng::GameObject::Create("PointLine", window);
        eng::Text* upgradeRes = MakeLabel("UpgradeRes", upgradeLine);
        eng::Text* pointRes = MakeLabel("PointRes", pointLine);
        upgradeLine->SetActive(false);
        pointLine->SetActive(false);
        window->AddComponent<ResultWindow>([&](ResultWindow& r) {
            r._upgradeRes = upgradeRes;
            r._pointRes = pointRes;
            r._upgrade = upgradeLine;
            r._point = pointLine;
        });
        window->SetActive(false);
        return window;
    }

    // Finds hidden children as well, so a test can check that a line was not shown. The name must
    // exist in the window, as the result is dereferenced at once.
    static eng::GameObject* Line(eng::GameObject* window, const char* name) {
        return &window->transform().Find(name)->gameObject();
    }
    static std::string Number(eng::GameObject* window, const char* line, const char* label) {
        return Line(window, line)->transform().Find(label)->gameObject().GetComponent<eng::Text>()->text;
    }

    // StartLevel fills these, and a second call points them at the new level's objects.
    eng::Ref<eng::GameObject> win_, lose_;
    eng::Ref<GameLoopManager> loop_;
};
} // namespace

TEST_F(LevelEnd, AWinShowsAndPaysBothRewardsAndMovesOn) {
    StartLevel(0, 2, 100, 3);
    // The balance and the level's earnings are separate counts, so the test raises both by hand,
    // as one gain of 20 in battle.
    money()->AddMoneyInGame(20);
    loop_->AddOnLevel(20);
    eng::LogCapture log;
    loop_->Win();
    EXPECT_TRUE(win_->activeSelf());
    EXPECT_FALSE(lose_->activeSelf());
    EXPECT_TRUE(Line(win_.Get(), "UpgradeLine")->activeSelf());
    EXPECT_TRUE(Line(win_.Get(), "PointLine")->activeSelf());
    EXPECT_EQ(Number(win_.Get(), "UpgradeLine", "UpgradeRes"), "3");
    // The window shows 20 earned + 100 reward = 120. The balance already held the 20, so the win
    // adds only the 100 and also ends at 120.
    EXPECT_EQ(Number(win_.Get(), "PointLine", "PointRes"), "120");
    EXPECT_EQ(money()->CurrentMoney(), 120);
    EXPECT_EQ(points()->CurrentPoints(), 3);
    EXPECT_EQ(log.Count("Game Saved"), 3u);
    // The name is world, level and result, with both numbers counted from 1: world 0, level 2 and
    // a win give 1_3_True.
    EXPECT_TRUE(log.Contains(R"(level_progress : {"1_3_True":"None"})"));

    // The last level of the first world: the next menu start selects the next world's first.
    NewRun();
    // The worlds are made again because the new run selects from these objects, and the pointers
    // compared below must be theirs.
    MakeWorlds({3, 3});
    RunMenuStart();
    EXPECT_EQ(SaveManager::SaveData().playerMoney, 120);
    EXPECT_EQ(SaveManager::SaveData().upgradePoints, 3);
    EXPECT_EQ(GameStartManager::SelectedWorldConfig(), worlds_[1].get());
    EXPECT_EQ(GameStartManager::SelectedLevelConfig(), worlds_[1]->levelsLists[0]);
}

// The rewards of 100 and 3 are set but must not be paid: the window shows the 40 earned, and the
// file ends with 40 and no points.
TEST_F(LevelEnd, ALossKeepsTheLevelsEarningsOnlyAndHidesThePointsLine) {
    StartLevel(1, 0, 100, 3);
    money()->AddMoneyInGame(40);
    loop_->AddOnLevel(40);
    eng::LogCapture log;
    loop_->Lose();
    EXPECT_TRUE(lose_->activeSelf());
    EXPECT_FALSE(Line(lose_.Get(), "UpgradeLine")->activeSelf());
    EXPECT_TRUE(Line(lose_.Get(), "PointLine")->activeSelf());
    EXPECT_EQ(Number(lose_.Get(), "PointLine", "PointRes"), "40");
    EXPECT_TRUE(log.Contains(R"(level_progress : {"2_1_False":"None"})"));

    NewRun();
    MakeWorlds({3, 3});
    RunMenuStart();
    EXPECT_EQ(SaveManager::SaveData().playerMoney, 40);
    EXPECT_EQ(SaveManager::SaveData().upgradePoints, 0);
    EXPECT_EQ(GameStartManager::SelectedLevelConfig(), worlds_[1]->levelsLists[0]) << "the same level again";
}

// Rewards of 0 take the same path as others: the listeners are told once and the win saves as
// often as a paid one does.
TEST_F(LevelEnd, AWinWithNoPointsStillSavesAndTellsListeners) {
    StartLevel(0, 0, 0, 0);
    int pointEvents = 0;
    points()->OnPointChange.Add(this, [&] { ++pointEvents; });
    eng::LogCapture log;
    loop_->Win();
    EXPECT_EQ(pointEvents, 1);
    EXPECT_EQ(log.Count("Game Saved"), 3u);
}

TEST_F(LevelEnd, AWinOfTheThirdLevelWritesItsProgressLine) {
    // Activated before the level is played, since events sent earlier would be held and not yet be
    // in the file.
    Verdane::Analytics::Helpers::AnalyticsServiceActivator::Activate("");
    StartLevel(0, 2, 10, 1);
    loop_->Win();
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "level_progress");
    EXPECT_EQ(lines[0]["params"], nlohmann::json({{"1_3_True", "None"}}));
}

TEST_F(LevelEnd, BackToTheMenuClearsTheLevelsEarnings) {
    StartLevel(0, 0, 10, 1);
    // LoadMenuScene goes to the scene of this name, so it has to be registered first. The earnings
    // are cleared within the call, while the scene is checked a frame later.
    engine().scenes().Register("Menu", [] {});
    loop_->AddOnLevel(15);
    loop_->Win();
    loop_->LoadMenuScene();
    EXPECT_EQ(loop_->pointsOnLevel(), 0);
    Frames(1);
    EXPECT_EQ(engine().scenes().current(), "Menu");
}

TEST_F(LevelEnd, AWindowWithoutNumbersStillOpensAndTheRestRuns) {
    StartLevel(0, 0, 10, 1);
    // This window has no ResultWindow component. Win must still open it, pay the point and move
    // the level from 0 to 1.
    auto* bare = eng::GameObject::Create("BareWindow");
    bare->SetActive(false);
    loop_->_winUI = bare;
    loop_->Win();
    EXPECT_TRUE(bare->activeSelf());
    EXPECT_EQ(points()->CurrentPoints(), 1);
    EXPECT_EQ(SaveManager::SaveData().levelIndex, 1);
}

// Units keep walking after a win, so the base can still fall; the level keeps its first result.
TEST_F(LevelEnd, ALevelHasOneResultWhicheverComesFirst) {
    Verdane::Analytics::Helpers::AnalyticsServiceActivator::Activate("");
    StartLevel(0, 0, 100, 2);
    loop_->Win();
    // Begun after the first win, so a count of 0 saves shows that the later Lose and Win wrote
    // nothing.
    eng::LogCapture log;
    loop_->Lose();
    loop_->Win();
    EXPECT_EQ(loop_->result(), GameLoopManager::Result::Won);
    EXPECT_TRUE(win_->activeSelf());
    EXPECT_FALSE(lose_->activeSelf()) << "no defeat after a victory";
    EXPECT_EQ(log.Count("Game Saved"), 0u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "GameLoopManager.Lose: the level has already ended"));
    EXPECT_EQ(money()->CurrentMoney(), 100) << "the reward is paid once";
    EXPECT_EQ(points()->CurrentPoints(), 2);
    EXPECT_EQ(SaveManager::SaveData().levelIndex, 1) << "the level advanced once";
    // Stops the test here if the line is missing, as the next check reads element 0.
    ASSERT_EQ(AnalyticsLines().size(), 1u);
    EXPECT_EQ(AnalyticsLines()[0]["params"], nlohmann::json({{"1_1_True", "None"}}));

    // A new keeper has no result yet, so this level can end again, this time with the loss first.
    StartLevel(0, 1, 100, 2);
    loop_->Lose();
    loop_->Win();
    EXPECT_EQ(loop_->result(), GameLoopManager::Result::Lost);
    EXPECT_FALSE(win_->activeSelf()) << "a lost level is not won afterwards";
    EXPECT_EQ(SaveManager::SaveData().levelIndex, 1);
    // These 2 points are still those of the first win; the Win after the loss adds none.
    EXPECT_EQ(points()->CurrentPoints(), 2);
}
