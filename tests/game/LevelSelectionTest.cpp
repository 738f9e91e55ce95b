/*
 * Follows a saved world and level index from the save record through the menu's selection into the
 * battle scene. Most tests write the indices to disk and load them back, build made-up worlds and
 * run the menu start, then load the battle scene and check the selection, the labels and the level
 * object. The worlds must exist before the menu start, which hands them to the menu, and the scene
 * must be registered before it is loaded. The record and the selection are reached through static
 * calls, so the steps of a test share them.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Flow/LevelLoader.h"
#include "game/Gameplay/Flow/RestartManager.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/UI/GameStartManager.h"
#include "game/UI/LevelNumber.h"
#include "tests/game/ProgressFixture.h"

namespace {
class LevelSelection : public ProgressFixture {
protected:
    // Save refuses a record in a run that has not read the file; the load in the fixture's
    // constructor has already met that condition.
    void SaveAt(int world, int level) {
        SaveManager::SaveData().worldIndex = world;
        SaveManager::SaveData().levelIndex = level;
        SaveManager::Save();
        // Read back as the run's start reads it: the menu keeps the run's record.
        SaveManager::SaveData() = {};
        SaveManager::Load();
    }
    // "GameScene" with a loader and a restart control.
    void RegisterGameScene() {
        // The component callback takes `label` by reference, so it has to run before this builder
        // returns.
        engine().scenes().Register("GameScene", [] {
            auto* root = eng::GameObject::Create("Level");
            root->AddComponent<LevelLoader>();
            root->AddComponent<RestartManager>();
            eng::Text* label = MakeLabel("LevelNumber", root);
            root->AddComponent<LevelNumber>([&](LevelNumber& n) { n._levelNumber = label; });
        });
    }
    // Compares whole object names. The text label is an object named "LevelNumber", so its text
    // "Level 1-3" does not add to the count of level objects.
    size_t Count(const std::string& name) {
        size_t n = 0;
        for (auto& o : engine().objects()) n += o->name() == name;
        return n;
    }
};
} // namespace

TEST_F(LevelSelection, TheMenuSelectsTheSavedLevelAndTheBattleCopiesItsTemplate) {
    // Indices count from 0 and the texts from 1: world 0 and level 2 become "World 1", "AREA 3/5"
    // and the template "Level 1-3".
    SaveAt(0, 2);
    MakeWorlds({5, 3});
    RunMenuStart();
    EXPECT_EQ(GameStartManager::Worlds().size(), 2u);
    EXPECT_EQ(GameStartManager::SelectedWorldConfig(), worlds_[0].get());
    EXPECT_EQ(GameStartManager::SelectedLevelConfig(), worlds_[0]->levelsLists[2]);
    EXPECT_EQ(worldImage_->sprite, worlds_[0]->worldSprite);
    EXPECT_EQ(worldText_->text, "World 1");
    EXPECT_EQ(levelText_->text, "AREA 3/5");

    RegisterGameScene();
    engine().FindFirst<GameStartManager>()->LoadGameScene();
    Frames(2);
    EXPECT_EQ(Count("Level 1-3"), 1u);
    EXPECT_EQ(engine().Find("LevelNumber")->GetComponent<eng::Text>()->text, "Level 1-3");

    // Restart: the same template again, from the unchanged selection.
    engine().FindFirst<RestartManager>()->LoadGameScene();
    Frames(2);
    // One and not two: the level object of the first battle must be gone when the second is made.
    EXPECT_EQ(Count("Level 1-3"), 1u);
    EXPECT_EQ(GameStartManager::SelectedLevelConfig(), worlds_[0]->levelsLists[2]);
}

// A saved level the content lacks would open a battle without a level on every start: the
// player goes on from the first level of that world, or of the first world.
TEST_F(LevelSelection, ASavedLevelPastTheContentIsBroughtBackWithAWarning) {
    // Both worlds have three levels, so valid level indices are 0 to 2 and level 3 is the first
    // one past the end. A bad level keeps its world, so {1, 7} starts at world 1, level 0; a bad
    // world falls back to world 0, even where the level alone would be valid, as in {4, 0}.
    struct Case {
        int world, level;
        int wantWorld;
    } cases[] = {{0, 3, 0}, {1, 7, 1}, {1, -1, 1}, {-1, 0, 0}, {4, 0, 0}, {2147483647, 2147483647, 0}};
    MakeWorlds({3, 3});
    RegisterGameScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " level " << c.level);
        SaveAt(c.world, c.level);
        eng::LogCapture log;
        RunMenuStart();
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "is not in the game"));
        EXPECT_EQ(GameStartManager::SelectedWorldConfig(), worlds_[static_cast<size_t>(c.wantWorld)].get());
        EXPECT_EQ(GameStartManager::SelectedLevelConfig(), worlds_[static_cast<size_t>(c.wantWorld)]->levelsLists[0]);
        EXPECT_EQ(levelText_->text, "AREA 1/3");
        // The record itself is corrected, not just the selection, so the old index does not come
        // back with the next save.
        EXPECT_EQ(SaveManager::SaveData().levelIndex, 0);

        engine().scenes().Load("GameScene");
        Frames(2);
        EXPECT_FALSE(log.Contains("SelectedLevelConfig is null"));
        EXPECT_EQ(Count("Level " + std::to_string(c.wantWorld + 1) + "-1"), 1u);
    }
}

TEST_F(LevelSelection, WithoutAnyLevelNothingIsSelectedAndTheBattleSaysSo) {
    SaveAt(0, 0);
    // One world with an empty level list, which is a different case from having no world at all.
    MakeWorlds({0});
    eng::LogCapture log;
    RunMenuStart();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "No world has a level to start"));
    EXPECT_EQ(GameStartManager::SelectedLevelConfig(), nullptr);
    RegisterGameScene();
    engine().scenes().Load("GameScene");
    Frames(2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "SelectedLevelConfig is null"));
}

// A battle opened straight from the command line shows the saved indices as they are, whatever
// they hold.
TEST_F(LevelSelection, TheLevelLabelCountsFromOneForAnyIndexTheRecordHolds) {
    RegisterGameScene();
    // One more than 2147483647 does not fit a 32-bit int, so the label has to add in a wider type
    // to show 2147483648.
    SaveManager::SaveData().worldIndex = 2147483647;
    SaveManager::SaveData().levelIndex = 2147483647;
    engine().scenes().Load("GameScene");
    Frames(1);
    EXPECT_EQ(engine().Find("LevelNumber")->GetComponent<eng::Text>()->text, "Level 2147483648-2147483648");
}

TEST_F(LevelSelection, TheSecondWorldShowsItsNameAndTheLevelLabelCountsFromOne) {
    SaveAt(1, 0);
    // The level counts differ so that the 4 in "AREA 1/4" can only come from the second world.
    MakeWorlds({3, 4});
    RunMenuStart();
    EXPECT_EQ(worldImage_->sprite, worlds_[1]->worldSprite);
    EXPECT_EQ(worldText_->text, "World 2");
    EXPECT_EQ(levelText_->text, "AREA 1/4");
    RegisterGameScene();
    engine().scenes().Load("GameScene");
    Frames(2);
    EXPECT_EQ(engine().Find("LevelNumber")->GetComponent<eng::Text>()->text, "Level 2-1");
    EXPECT_EQ(Count("Level 2-1"), 1u);
}
