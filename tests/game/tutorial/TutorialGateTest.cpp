// The first-run gate and the end mark: who is sent to the tutorial, and when it counts as done.
#include "engine/core/GameObject.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Tutorial/TutorialEnd.h"
#include "game/Tutorial/TutorialSetup.h"
#include "tests/support/EngineFixture.h"

namespace {

class TutorialGateTest : public EngineFixture {
protected:
    TutorialGateTest() { Register(); }
    void Register() {
        engine().scenes().Register("Menu", [] { eng::GameObject::Create("Gate")->AddComponent<TutorialSetup>(); });
        engine().scenes().Register("Tutorial", [] {});
        engine().scenes().Register("Done", [] { eng::GameObject::Create("End")->AddComponent<TutorialEnd>(); });
    }
    // Plays the part of quitting and launching again. The scenes are registered anew after the
    // restart, before a test loads one, and the save comes back through Load.
    void NewRun() {
        Restart();
        Register();
        SaveManager::Load();
    }
    // Gives the scene that is current two frames after Menu loads: still Menu if the gate let the
    // player stay, Tutorial if it sent them on.
    std::string OpenMenu() {
        engine().scenes().LoadNow("Menu");
        Frames(2);
        return engine().scenes().current();
    }
};

TEST_F(TutorialGateTest, AFreshPlayerIsSentToTheTutorialAndAFinishedOneNever) {
    SaveManager::Load();
    EXPECT_EQ(OpenMenu(), "Tutorial");

    SaveManager::SaveData().tutorialCompleted = true;
    SaveManager::Save();
    NewRun();
    EXPECT_EQ(OpenMenu(), "Menu");
    NewRun();
    EXPECT_EQ(OpenMenu(), "Menu") << "the gate reads the file, and the file says done";
}

TEST_F(TutorialGateTest, TheEndMarkWritesTheFlagAtOnce) {
    SaveManager::Load();
    engine().scenes().LoadNow("Done");
    // No frame runs between the load and this check, so the flag has to be set within LoadNow
    // itself.
    EXPECT_TRUE(SaveManager::IsTutorialCompleted());
    NewRun();
    EXPECT_TRUE(SaveManager::IsTutorialCompleted()) << "saved, not only in memory";
    EXPECT_EQ(OpenMenu(), "Menu");
}

} // namespace
