// Everything a run keeps belongs to its engine: two engines made one after the other share
// nothing, with no reset by hand in between.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/AppFocus.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Keeper.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene3d/ActiveSet.h"
#include "engine/scene3d/PrimitiveRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/TempDir.h"

namespace {
// Waits far longer than the few frames a test steps, so the routine is still running when its
// engine goes.
struct Sleeper : eng::Component {
    eng::Routine Sleep() { co_await eng::WaitSeconds{100}; }
};

// Claims the keeper's place on creation, so Instance() is set as soon as the component is added to
// an active object.
struct Chief : eng::Component, eng::RunKeeper<Chief> {
    void OnCreate() override { ClaimKeeper(this); }
};

// Eight draws out of a million values: two equal lists mean the generator stood in the same state,
// not that they met by chance.
std::vector<int> FirstDraws() {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(eng::Random::Range(0, 1'000'000));
    return out;
}

// What the first run leaves behind, to be looked for in the second.
struct Leftovers {
    eng::Ref<eng::GameObject> object;
    eng::Tween tween;
    eng::RoutineHandle routine;
    std::vector<int> freshDraws;
    // The focus listener counts through a reference to this object, so it must outlive the engine
    // the listener was added in.
    int focusCalls = 0;
};

// Plays a full run in its own engine, then lets the test look for traces of it under a second one.
// The callbacks of both runs capture the fixture, which outlives the two engines.
class TwoEngines : public ::testing::Test {
protected:
    // A run that touches every piece of state a run keeps.
    void PlayFirstRun(Leftovers& left) {
        // A local, so the engine is gone on return, also when a failed ASSERT leaves early; the
        // two engines are never alive together.
        eng::Engine engine;
        // Drawn before Seed(7) below, so the list shows the seed a new engine starts with.
        left.freshDraws = FirstDraws();
        // Set before the preference is written, so that \"volume\" goes to the first folder and
        // the second run can be pointed at another.
        eng::DataFolder::Set(first_.path());
        eng::Prefs::SetString("volume", "loud");
        eng::Layers::NameToLayer("Ground");
        eng::Screen::SetSize(1280, 720);
        eng::WallClock::SetSimulated(42);
        eng::Random::Seed(7);
        eng::Time::SetTimeScale(0.5f);
        eng::AppFocus::Changed().Add(this, [&left](bool) { ++left.focusCalls; });

        auto* root = eng::GameObject::Create("Root");
        left.object = root;
        root->AddComponent<eng::Canvas>();
        root->AddComponent<eng::PrimitiveRenderer>();
        root->AddComponent<Chief>();
        auto* sleeper = root->AddComponent<Sleeper>();
        left.routine = sleeper->StartRoutine(sleeper->Sleep());
        left.tween = eng::Tweens::To([this] { return value_; }, [this](float v) { value_ = v; }, 1.0f, 100);
        eng::EventSystem::current().SetWorldPicker([](eng::Vec2) { return std::vector<eng::RaycastResult>{}; });
        // Injected before the steps and with no release after it, so the button is held when the
        // run ends.
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, {10, 10});
        engine.StepFrames(3);
        // Injected after the last step, so it is still queued when the engine goes; the second run
        // checks that it does not arrive there.
        eng::Input::InjectKey(eng::InputEvent::Type::KeyDown, eng::KeyCode::Space);

        // All of it really was there.
        ASSERT_TRUE(eng::Input::GetMouseButton(0));
        ASSERT_EQ(eng::Canvas::All().size(), 1u);
        ASSERT_EQ(eng::ActiveSet<eng::PrimitiveRenderer>::All().size(), 1u);
        ASSERT_TRUE(left.tween.IsActive());
        ASSERT_TRUE(eng::RoutineScheduler::IsRunning(left.routine));
        ASSERT_NE(Chief::Instance(), nullptr);
        eng::AppFocus::Report(false);
        ASSERT_EQ(left.focusCalls, 1);
    }

    TempDir first_, second_;
    float value_ = 0;
};
} // namespace

TEST_F(TwoEngines, TheSecondRunStartsWithNothingOfTheFirst) {
    // Compared as a difference, since objects alive before the test would spoil a check against
    // zero.
    const size_t liveBefore = eng::Object::LiveCount();
    Leftovers left;
    PlayFirstRun(left);
    // An ASSERT that fails in PlayFirstRun returns from that method only, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    EXPECT_EQ(eng::Object::LiveCount(), liveBefore) << "every object of the first run is gone with it";

    eng::Engine engine;
    EXPECT_FALSE(left.object) << "a handle from the first run reads absent";
    EXPECT_FALSE(left.tween.IsActive());
    EXPECT_FALSE(eng::RoutineScheduler::IsRunning(left.routine));
    EXPECT_EQ(eng::RoutineScheduler::Count(), 0u);
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0u);
    EXPECT_EQ(Chief::Instance(), nullptr);

    EXPECT_EQ(FirstDraws(), left.freshDraws) << "the generator starts from the same seed";
    EXPECT_EQ(eng::Time::frameCount(), 0);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(eng::WallClock::IsSimulated());
    EXPECT_EQ(eng::Layers::Find("Ground"), -1);
    EXPECT_EQ(eng::Screen::width(), eng::Screen::kDefaultWidth);
    EXPECT_EQ(eng::Screen::height(), eng::Screen::kDefaultHeight);
    EXPECT_TRUE(eng::AppFocus::hasFocus());
    // The focus was just seen to be true, so this is a real change, which would reach the old
    // listener and make the count 2 if it were still attached.
    eng::AppFocus::Report(false);
    EXPECT_EQ(left.focusCalls, 1) << "the first run's listener is not called";
    EXPECT_TRUE(eng::Canvas::All().empty());
    EXPECT_FALSE(eng::EventSystem::current().hasWorldPicker());
    EXPECT_TRUE(eng::ActiveSet<eng::PrimitiveRenderer>::All().empty());

    eng::DataFolder::Set(second_.path());
    EXPECT_FALSE(eng::Prefs::HasKey("volume")) << "preferences are read from this run's folder";

    // The first step is what would deliver a key left in the queue, so input is looked at only
    // after it.
    engine.Step(1.0f / 60);
    EXPECT_TRUE(eng::Input::FrameEvents().empty()) << "nothing queued in the first run arrives";
    EXPECT_FALSE(eng::Input::GetMouseButton(0)) << "nothing is held";
    EXPECT_FALSE(eng::Input::GetKey(eng::KeyCode::Space));

    // New handles of the second run are not answered by the old ones.
    auto* sleeper = eng::GameObject::Create("Sleeper")->AddComponent<Sleeper>();
    // A new routine and tween could be given the places the old ones had; the old handles must
    // still read as ended while these run.
    sleeper->StartRoutine(sleeper->Sleep());
    eng::Tweens::To([this] { return value_; }, [this](float v) { value_ = v; }, 1.0f, 100);
    EXPECT_FALSE(eng::RoutineScheduler::IsRunning(left.routine));
    EXPECT_FALSE(left.tween.IsActive());
}
