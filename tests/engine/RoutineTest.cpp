/*
 * Checks when the routines of a component resume and what ends them early. The tests start
 * coroutine bodies of Waiter on the object made in SetUp, step the engine with Frames and read the
 * log to see how far a body got. The timed waits last one second, so runs of 61 or more frames are
 * meant to outlast them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {
struct Waiter : eng::Component {
    std::vector<std::string> log;
    bool flag = false;

    eng::Routine GameWait() {
        log.push_back("game-start");
        co_await eng::WaitSeconds{1.0f};
        log.push_back("game-done");
    }
    eng::Routine RealWait() {
        co_await eng::WaitRealSeconds{1.0f};
        log.push_back("real-done");
    }
    eng::Routine FrameThenFlag() {
        co_await eng::NextFrame{};
        log.push_back("frame");
        // The predicate reads flag through this, so a test can flip it between frames and the
        // waiting routine sees the new value.
        co_await eng::WaitUntil{[this] { return flag; }};
        log.push_back("flag");
    }
    eng::Routine Outer(eng::RoutineHandle inner) {
        co_await inner;
        log.push_back("outer-after-inner");
    }
};
} // namespace

class Routines : public EngineFixture {
protected:
    Waiter* w = nullptr;
    void SetUp() override { w = eng::GameObject::Create("w")->AddComponent<Waiter>(); }
    bool Has(const std::string& s) const { return std::count(w->log.begin(), w->log.end(), s) > 0; }
};

TEST_F(Routines, RunToFirstWaitInsideStart) {
    w->StartRoutine(w->GameWait());
    // No frame has run yet: the code before the first wait runs inside StartRoutine itself.
    EXPECT_EQ(w->log, (std::vector<std::string>{"game-start"}));
}

TEST_F(Routines, TimeScaleZeroFreezesGameWaitsNotRealOnes) {
    w->StartRoutine(w->GameWait());
    w->StartRoutine(w->RealWait());
    eng::Time::SetTimeScale(0);
    Frames(90);
    EXPECT_TRUE(Has("real-done"));
    EXPECT_FALSE(Has("game-done"));
    eng::Time::SetTimeScale(1);
    // The 90 frozen frames counted for nothing, so the game wait still needs its whole second.
    Frames(61);
    EXPECT_TRUE(Has("game-done"));
}

TEST_F(Routines, FrameAndConditionWaits) {
    w->StartRoutine(w->FrameThenFlag());
    EXPECT_TRUE(w->log.empty());
    Frames(1);
    EXPECT_EQ(w->log, (std::vector<std::string>{"frame"}));
    Frames(3);
    EXPECT_FALSE(Has("flag"));
    w->flag = true;
    Frames(1);
    EXPECT_TRUE(Has("flag"));
}

TEST_F(Routines, StopOneStopAllAndWaitForAnother) {
    auto game = w->StartRoutine(w->GameWait());
    auto real = w->StartRoutine(w->RealWait());
    w->StartRoutine(w->Outer(real));
    w->StopRoutine(game);
    EXPECT_FALSE(eng::RoutineScheduler::IsRunning(game));
    Frames(61);
    EXPECT_FALSE(Has("game-done"));
    EXPECT_TRUE(Has("real-done"));
    // Outer gets one more frame to notice that the routine it awaits has ended.
    Frames(1);
    EXPECT_TRUE(Has("outer-after-inner"));
    w->StartRoutine(w->GameWait());
    w->StopAllRoutines();
    Frames(70);
    EXPECT_EQ(std::count(w->log.begin(), w->log.end(), "game-done"), 0);
}

TEST_F(Routines, EndWithDeactivationAndDestruction) {
    w->StartRoutine(w->GameWait());
    w->gameObject()->SetActive(false);
    // Reactivating at once shows that a stopped routine is not picked up again.
    w->gameObject()->SetActive(true);
    Frames(70);
    EXPECT_FALSE(Has("game-done")) << "deactivating the object stops its routines";
    w->StartRoutine(w->RealWait());
    eng::Destroy(w->gameObject());
    Frames(70);
    EXPECT_EQ(eng::RoutineScheduler::Count(), 0u);
}

TEST_F(Routines, StartOnInactiveObjectIsRefused) {
    w->gameObject()->SetActive(false);
    EXPECT_FALSE(w->StartRoutine(w->GameWait()));
    // Even "game-start" is missing, so the body never began.
    EXPECT_TRUE(w->log.empty());
}
