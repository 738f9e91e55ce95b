// The real menu and battle scenes, run headless through a whole level.
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/Templates/LevelTemplates.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Shop/PlayerMoney.h"
#include "game/UI/GameStartManager.h"
#include "game/Upgrades/UpgradePoints.h"
#include "tests/support/BattlePlay.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"
#include "tests/support/TextWidth.h"

namespace {
class ProgressFlow : public EngineFixture {
protected:
    ProgressFlow() {
        content::RegisterAll(engine());
        finished_tutorial::Mark();
        // The flow between levels as a player knows it after the shop guide of the second level.
        SaveManager::MarkContractTutorialCompleted();
        engine().scenes().LoadNow("Menu");
        Frames(2);
    }
    // The menu's START, tapped.
    void EnterBattle() {
        eng::GameObject* start = engine().Find("StartButton");
        ASSERT_NE(start, nullptr);
        TapOn(*start);
        ASSERT_EQ(engine().scenes().current(), "GameScene");
    }
    // The route drawn and used: the board and the battle interface come on.
    void UseALoop() {
        battleplay::DrawOnGround(engine(), battleplay::FieldLoop());
        ASSERT_TRUE(battleplay::TapNamed(engine(), "UseRouteButton"));
    }
    // MENU on the result window; after the win of a world's last level its world-complete
    // window comes first, and its own button then leads on.
    void BackToMenu() {
        GameLoopManager::Instance()->LoadMenuScene();
        if (WindowOpen("WorldCompleteWindow")) GameLoopManager::Instance()->LoadMenuScene();
        Frames(2);
    }
    void WinEveryLevelButTheLast() {
        for (size_t level = 0; level + 1 < content::Worlds()[0]->levelsLists.size(); ++level) {
            EnterBattle();
            GameLoopManager::Instance()->Win();
            BackToMenu();
        }
    }
    // The caption of a window's button stands on one line inside it, clear of its rounded ends.
    void ExpectCaptionFits(const char* window, const char* button) {
        auto* found = engine().Find(window)->transform().Find("Panel")->Find(button);
        ASSERT_NE(found, nullptr);
        const eng::Text* caption = found->gameObject().GetComponentInChildren<eng::Text>();
        ASSERT_NE(caption, nullptr);
        const float width = OneLineWidth(*caption);
        ASSERT_GE(width, 0) << "the interface font does not open";
        EXPECT_LE(width + 2 * 40, found->gameObject().GetComponent<eng::RectTransform>()->rect().width)
            << "\"" << caption->text << "\" on " << button << " of " << window;
    }
    bool WindowOpen(const char* name) {
        eng::GameObject* window = engine().Find(name);
        return window && window->activeInHierarchy();
    }
    // The text of the label `name` in the panel of `window`.
    std::string PanelText(const char* window, const char* name) {
        auto* found = engine().Find(window)->transform().Find("Panel")->Find(name);
        return found ? found->gameObject().GetComponent<eng::Text>()->text : "<no " + std::string(name) + ">";
    }
    std::string LabelText(const char* name) {
        eng::GameObject* object = engine().Find(name);
        return object ? object->GetComponent<eng::Text>()->text : "<no " + std::string(name) + ">";
    }
    void Tap(const char* window, const char* button) {
        auto* found = engine().Find(window)->transform().Find("Panel")->Find(button);
        ASSERT_NE(found, nullptr);
        TapOn(found->gameObject());
    }
    // A tap on the middle of a control, through the input queue as a finger would.
    void TapOn(eng::GameObject& control) {
        eng::Canvas::ForceUpdateCanvases();
        eng::Vec2 at = control.GetComponent<eng::RectTransform>()->ScreenRect().center();
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, at);
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, at);
        Frames(3);
    }
    std::vector<nlohmann::json> AnalyticsLines() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};
} // namespace

TEST_F(ProgressFlow, WinningTheFirstLevelPaysItsRewardAndTheMenuMovesOn) {
    EnterBattle();
    EXPECT_NE(engine().Find("Level 1-1"), nullptr);
    auto reward = content::RewardOf(content::Worlds()[0]->levelsLists[0]);
    GameLoopManager::Instance()->Win();
    EXPECT_EQ(PlayerMoney::Instance()->CurrentMoney(), reward.money);
    EXPECT_EQ(UpgradePoints::Instance()->CurrentPoints(), reward.upgradePoints);
    BackToMenu();
    EXPECT_EQ(GameStartManager::SelectedLevelConfig(), content::Worlds()[0]->levelsLists[1]);
    // The way from battle to menu must not leave a second PlayerMoney behind, and the one that
    // remains must still hold the reward.
    EXPECT_EQ(engine().FindAll<PlayerMoney>().size(), 1u);
    EXPECT_EQ(PlayerMoney::Instance()->CurrentMoney(), reward.money);
    EXPECT_EQ(LabelText("LevelText"), "AREA 2/5");
    EXPECT_EQ(LabelText("MoneyText"), std::to_string(reward.money));
    EXPECT_EQ(LabelText("UpgradePointsText"), std::to_string(reward.upgradePoints));
}

// A save whose level the game no longer has (a shorter world, a record from elsewhere) starts
// again from the first level, and winning it moves on as any first win does.
TEST_F(ProgressFlow, ASavedLevelPastTheContentIsPlayedFromTheFirstLevelAndAWinMovesOn) {
    SaveManager::SaveData().levelIndex = 99;
    SaveManager::Save();
    // The constructor has already loaded the menu with the old index, so it is loaded again to
    // take up the 99.
    engine().scenes().LoadNow("Menu");
    Frames(2);
    EXPECT_EQ(LabelText("LevelText"), "AREA 1/5");
    EnterBattle();
    GameLoopManager::Instance()->Win();
    EXPECT_EQ(SaveManager::SaveData().levelIndex, 1) << "not taken for a replay of a level already won";
    BackToMenu();
    EXPECT_EQ(GameStartManager::SelectedLevelConfig(), content::Worlds()[0]->levelsLists[1]);
    EXPECT_EQ(LabelText("LevelText"), "AREA 2/5");
}

TEST_F(ProgressFlow, WinningTheLastLevelOfTheFirstWorldIsReported) {
    for (int level = 0; level < 5; ++level) {
        EnterBattle();
        // Checked before every win, so a skipped or repeated level fails in the round where it
        // happens and not only in the final count.
        ASSERT_EQ(SaveManager::SaveData().levelIndex, level);
        GameLoopManager::Instance()->Win();
        BackToMenu();
    }
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4]["event"], "level_progress");
    // The fifth win is the fifth line, index 4. Its key reads world 1, level 5, won.
    EXPECT_EQ(lines[4]["params"], nlohmann::json({{"1_5_True", "None"}}));
    EXPECT_EQ(GameStartManager::SelectedWorldConfig(), content::Worlds()[1]);
}

// MENU on the victory of a world's last level opens the world-complete window, which says what
// was won and what comes next, and only its button leads to the menu of the next world; a
// replay of that level (RESTART on its victory), won again, goes straight back to the menu.
TEST_F(ProgressFlow, TheLastLevelsVictoryShowsTheWorldCompleteWindowBeforeTheNextWorldsMenu) {
    WinEveryLevelButTheLast();
    EnterBattle();
    UseALoop();
    GameLoopManager::Instance()->Win();
    Frames(60);
    ExpectCaptionFits("WinWindow", "MenuButton");
    ExpectCaptionFits("WinWindow", "RestartButton");
    Tap("WinWindow", "MenuButton");
    ASSERT_EQ(engine().scenes().current(), "GameScene") << "the menu came before the world-complete window";
    EXPECT_TRUE(WindowOpen("WorldCompleteWindow"));
    EXPECT_FALSE(WindowOpen("WinWindow"));
    nlohmann::json dump;
    engine().DumpState(dump);
    EXPECT_EQ(dump["battle"]["resultWindow"]["window"], "worldComplete");
    EXPECT_EQ(PanelText("WorldCompleteWindow", "Title"), "WORLD 1");
    EXPECT_EQ(PanelText("WorldCompleteWindow", "Subtitle"), "COMPLETE!");
    EXPECT_EQ(PanelText("WorldCompleteWindow", "Next"), "Next: " + content::Worlds()[1]->worldName);
    ExpectCaptionFits("WorldCompleteWindow", "MenuButton");
    EXPECT_EQ(SaveManager::SaveData().worldIndex, 1);
    EXPECT_EQ(SaveManager::SaveData().levelIndex, 0);
    Frames(60);
    Tap("WorldCompleteWindow", "MenuButton");
    ASSERT_EQ(engine().scenes().current(), "Menu");
    EXPECT_EQ(GameStartManager::SelectedWorldConfig(), content::Worlds()[1]);
}

TEST_F(ProgressFlow, AReplayOfTheLastLevelWonAgainGoesStraightBackToTheMenu) {
    WinEveryLevelButTheLast();
    EnterBattle();
    UseALoop();
    GameLoopManager::Instance()->Win();
    Frames(60);
    Tap("WinWindow", "RestartButton");
    ASSERT_EQ(engine().scenes().current(), "GameScene");
    UseALoop();
    GameLoopManager::Instance()->Win();
    Frames(60);
    Tap("WinWindow", "MenuButton");
    EXPECT_EQ(engine().scenes().current(), "Menu") << "a replay completes no world";
    EXPECT_EQ(SaveManager::SaveData().worldIndex, 1);
    EXPECT_EQ(SaveManager::SaveData().levelIndex, 0);
}

TEST_F(ProgressFlow, TheBattleShowsItsLevelAndBalanceAndTheWinWindowLeadsToTheMenu) {
    EnterBattle();
    UseALoop();
    EXPECT_EQ(LabelText("LevelNumber"), "Level 1-1");
    EXPECT_EQ(LabelText("MoneyText"), "0");
    auto reward = content::RewardOf(content::Worlds()[0]->levelsLists[0]);
    PlayerMoney::Instance()->AddMoneyInGame(30);
    GameLoopManager::Instance()->AddOnLevel(30);
    GameLoopManager::Instance()->Win();
    // The window counts its amount up and opens its controls half a second after it opens.
    Frames(60);
    EXPECT_EQ(LabelText("MoneyText"), std::to_string(30 + reward.money));
    EXPECT_EQ(LabelText("Amount"), std::to_string(30 + reward.money)) << "the money line comes first";
    Tap("WinWindow", "MenuButton");
    EXPECT_EQ(engine().scenes().current(), "Menu");
    EXPECT_EQ(GameLoopManager::Instance(), nullptr);
}

TEST_F(ProgressFlow, RestartAfterALossPlaysTheSameLevelAgain) {
    EnterBattle();
    UseALoop();
    PlayerMoney::Instance()->AddMoneyInGame(40);
    GameLoopManager::Instance()->AddOnLevel(40);
    GameLoopManager::Instance()->Lose();
    Frames(60);
    EXPECT_TRUE(engine().Find("LoseWindow")->activeSelf());
    EXPECT_EQ(LabelText("Amount"), "40") << "the lose window shows the money earned in the level";
    EXPECT_EQ(engine().Find("UpgradeLine"), nullptr);
    Tap("LoseWindow", "RestartButton");
    EXPECT_EQ(engine().scenes().current(), "GameScene");
    EXPECT_NE(engine().Find("Level 1-1"), nullptr);
    EXPECT_FALSE(engine().Find("LoseWindow")) << "a fresh battle starts with its windows closed";
    EXPECT_EQ(AnalyticsLines().back()["params"], nlohmann::json({{"1_1_False", "None"}}));
}

// RESTART on the win window plays the level just won once more; the save has already moved on,
// and winning the replay must neither skip the next level nor name the wrong one.
TEST_F(ProgressFlow, RestartAfterAWinReplaysThatLevelAndTheNextOneStillWaits) {
    EnterBattle();
    UseALoop();
    GameLoopManager::Instance()->Win();
    ASSERT_EQ(SaveManager::SaveData().levelIndex, 1);
    Frames(60);
    Tap("WinWindow", "RestartButton");
    ASSERT_EQ(engine().scenes().current(), "GameScene");
    EXPECT_NE(engine().Find("Level 1-1"), nullptr) << "the level just won, again";
    UseALoop();
    EXPECT_EQ(LabelText("LevelNumber"), "Level 1-1");
    nlohmann::json dump;
    engine().DumpState(dump);
    bool reported = false;
    for (const auto& o : dump["objects"])
        if (o["name"] == "GameLoopManager") {
            reported = true;
            EXPECT_EQ(o["state"]["GameLoopManager"]["level"], nlohmann::json({0, 0}));
            EXPECT_EQ(o["state"]["GameLoopManager"]["replay"], true);
        }
    EXPECT_TRUE(reported);
    auto reward = content::RewardOf(content::Worlds()[0]->levelsLists[0]);
    GameLoopManager::Instance()->Win();
    EXPECT_EQ(PlayerMoney::Instance()->CurrentMoney(), 2 * reward.money) << "a replay pays like any win";
    EXPECT_EQ(SaveManager::SaveData().worldIndex, 0);
    EXPECT_EQ(SaveManager::SaveData().levelIndex, 1) << "the second level has not been played yet";
    EXPECT_EQ(AnalyticsLines().back()["params"], nlohmann::json({{"1_1_True", "None"}}));
    Frames(60);
    Tap("WinWindow", "MenuButton");
    EXPECT_EQ(LabelText("LevelText"), "AREA 2/" + std::to_string(content::Worlds()[0]->levelsLists.size()));
    EXPECT_EQ(GameStartManager::SelectedLevelConfig(), content::Worlds()[0]->levelsLists[1]);
}

namespace {
// A player's progress, saved by an earlier run; then runs that open the battle directly, as
// `convoy --scene GameScene` does, without passing through the menu.
class BattleOpenedFirst : public EngineFixture {
protected:
    BattleOpenedFirst() {
        content::RegisterAll(engine());
        GameSaveData& d = SaveManager::SaveData();
        // The last level of the last world.
        d.worldIndex = static_cast<int>(content::Worlds().size()) - 1;
        d.levelIndex = static_cast<int>(content::Worlds().back()->levelsLists.size()) - 1;
        d.playerMoney = 640;
        d.upgradePoints = 9;
        d.boughtTaskNames = {"Wire", "Bumper"};
        d.tutorialCompleted = true;
        SaveManager::Save();
        saved_ = d;
    }
    void OpenBattle() {
        Restart();
        content::RegisterAll(engine());
        engine().scenes().LoadNow("GameScene");
        Frames(2);
    }
    // The record the file holds now, as the next run reads it.
    GameSaveData FileRecord() {
        Restart();
        content::RegisterAll(engine());
        return SaveManager::SaveData();
    }
    std::string LabelText(const char* name) {
        eng::GameObject* object = engine().Find(name);
        return object ? object->GetComponent<eng::Text>()->text : "<no " + std::string(name) + ">";
    }
    GameSaveData saved_;
};
} // namespace

TEST_F(BattleOpenedFirst, PlaysTheSavedLevelAndSavesItsResult) {
    for (bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        eng::LogCapture log;
        OpenBattle();
        const LevelConfig* level = GameStartManager::SelectedLevelConfig();
        ASSERT_EQ(level, content::Worlds().back()->levelsLists.back()) << "the saved level, as START would choose it";
        EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "SelectedLevelConfig is null"));
        // The saved level's battlefield is there to draw the route on.
        battleplay::DrawOnGround(engine(), battleplay::FieldLoop());
        ASSERT_TRUE(battleplay::TapNamed(engine(), "UseRouteButton"));
        EXPECT_EQ(LabelText("LevelNumber"), "Level 3-5");
        EXPECT_EQ(LabelText("MoneyText"), std::to_string(saved_.playerMoney));
        PlayerMoney::Instance()->AddMoneyInGame(15);
        if (won)
            GameLoopManager::Instance()->Win();
        else
            GameLoopManager::Instance()->Lose();
        const content::LevelReward reward = content::RewardOf(level);
        GameSaveData file = FileRecord();
        // After the last level of the last world the game goes on from the first world's second.
        EXPECT_EQ(file.worldIndex, won ? 0 : saved_.worldIndex);
        EXPECT_EQ(file.levelIndex, won ? 1 : saved_.levelIndex);
        EXPECT_EQ(file.playerMoney, saved_.playerMoney + 15 + (won ? reward.money : 0))
            << "the level's earnings join the saved balance";
        EXPECT_EQ(file.upgradePoints, saved_.upgradePoints + (won ? reward.upgradePoints : 0));
        EXPECT_EQ(file.boughtTaskNames, saved_.boughtTaskNames);
        EXPECT_TRUE(file.tutorialCompleted);
        saved_ = file;
    }
}
