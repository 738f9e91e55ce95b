/*
 * Drives the tween engine frame by frame and checks the values it writes to transforms, images and
 * canvas groups. The tests build a tween or sequence, advance time with Frames and then compare
 * the target's value, the completion counters and whether the handle is still active. The expected
 * numbers rest on a frame lasting 1/60 s, so 30 frames are half a second. Many tests run a frame
 * or more past the nominal end, so that the finish doesn't hang on rounding in the summed frame
 * times. Time scale is global, so the tests that pause the game set it back to 1 themselves.
 */
#include "tests/support/UiFixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using eng::Ease;
using eng::LoopType;
using eng::Tween;
using eng::Tweens;
using eng::Vec3;

// Gives each test a fresh object to animate. X() reads the world position, so tests see what the
// tween wrote to the transform rather than the tween's own state.
class TweenTest : public UiFixture {
protected:
    TweenTest() { box = eng::GameObject::Create("Box"); }
    float X() const { return box->transform().position().x; }
    eng::GameObject* box;
};

// Linear easing makes the halfway value exact arithmetic: 30 of 60 frames give 60 * 0.5 = 30. The
// ten extra frames at the end would expose a completion callback that fires again.
TEST_F(TweenTest, MovesToTheEndAndCompletesOnce) {
    int completed = 0;
    Tween t = Tweens::Move(box->transform(), {60, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_NEAR(X(), 30, 1e-3f);
    EXPECT_TRUE(t.IsActive());
    Frames(31);
    EXPECT_FLOAT_EQ(X(), 60);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(10);
    EXPECT_EQ(completed, 1);
    t.Kill(); // a finished tween's handle is harmless
}

// The box is moved to 50 while the delay still runs. The delay ends at frame 30, and 15 frames
// later the tween is halfway from 50 to 100, at 75. A start value captured at creation would give
// 50 instead.
TEST_F(TweenTest, StartsFromWhereTheValueIsAfterTheDelay) {
    Tweens::Move(box->transform(), {100, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(15);
    EXPECT_FLOAT_EQ(X(), 0);
    box->transform().SetPosition({50, 0, 0});
    Frames(15 + 15);
    EXPECT_NEAR(X(), 75, 0.5f);
    // Relative end values add to the start.
    Frames(20);
    // The first move has finished at 100 by now, 65 frames after it was made, so a relative 10
    // ends at 110. An absolute end would pull the box back to 10.
    Tweens::Move(box->transform(), {10, 0, 0}, 0.2f).SetRelative();
    Frames(20);
    EXPECT_FLOAT_EQ(X(), 110);
}

// Each loop is one pass of 60 frames, so three loops end at the far end, 60; an even number would
// end back at 0.
TEST_F(TweenTest, YoyoLoopsRunBackAndForth) {
    Tween t = Tweens::Move(box->transform(), {60, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    Frames(60);
    EXPECT_NEAR(X(), 60, 1e-2f);
    Frames(30);
    EXPECT_NEAR(X(), 30, 1e-2f); // on its way back
    Frames(30);
    EXPECT_NEAR(X(), 0, 1e-2f);
    Frames(30);
    EXPECT_NEAR(X(), 30, 1e-2f); // the third loop goes forward again
    Frames(31);
    EXPECT_FLOAT_EQ(X(), 60);
    EXPECT_FALSE(t.IsActive());

    // Endless back-and-forth never completes and stays within its ends.
    box->transform().SetPosition({0, 0, 0});
    // A pass lasts 15 frames, so the 200 frames below cover about 13 passes and many turning
    // points, where an overshoot would show.
    Tween endless = Tweens::Move(box->transform(), {10, 0, 0}, 0.25f).SetLoops(-1, LoopType::Yoyo);
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        ASSERT_GE(X(), -1e-4f);
        ASSERT_LE(X(), 10 + 1e-4f);
    }
    EXPECT_TRUE(endless.IsActive());
    EXPECT_EQ(endless.Duration(), eng::kEndless);
}

// With no loop type given, the second loop starts again from 0: 66 frames are 1.1 s, a tenth into
// it, hence 6. Completion counts once for the whole tween, not once per loop.
TEST_F(TweenTest, RestartLoopsJumpBackToTheStart) {
    int completed = 0;
    Tweens::Move(box->transform(), {60, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] { ++completed; });
    Frames(66);
    EXPECT_NEAR(X(), 6, 1e-2f);
    Frames(60);
    EXPECT_FLOAT_EQ(X(), 60);
    EXPECT_EQ(completed, 1);
}

// Killing by target returns how many tweens it ended and skips their completion callback, whereas
// Complete writes the end value and does call it. The shared counter is therefore still 0 after
// the kill and 1 after the second tween.
TEST_F(TweenTest, KillLeavesValuesWhereTheyAreAndCompleteJumpsToTheEnd) {
    int completed = 0;
    Tween a = Tweens::Move(box->transform(), {60, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_EQ(Tweens::Kill(box), 1);
    float where = X();
    Frames(30);
    EXPECT_FLOAT_EQ(X(), where);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(a.IsActive());

    Tween b = Tweens::Scale(box->transform(), 3, 1).OnComplete([&] { ++completed; });
    Frames(10);
    b.Complete();
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 3);
    EXPECT_EQ(completed, 1);
}

// Five tweens count as active here: colour, fade, anchored position, fill and the sequence, whose
// two scales aren't counted apart. The kills take 1, 2 and 1 of them, leaving only the fill on the
// other image.
TEST_F(TweenTest, KillByTargetReachesTheObjectsComponentsAndSequences) {
    eng::Image* icon = Panel("Icon", {}, {100, 100});
    eng::Image* other = Panel("Other", {}, {100, 100});
    auto* group = icon->gameObject()->AddComponent<eng::CanvasGroup>();
    Tweens::ColorTo(*icon, eng::Color::Red(), 1);
    Tweens::Fade(*group, 0, 1);
    Tweens::AnchorPos(*icon->rectTransform(), {100, 0}, 1);
    Tween kept = Tweens::Fill(*other, 0, 1);
    auto seq = Tweens::NewSequence();
    // One child scales the icon and the other scales a different object. Killing by the icon's
    // rectangle still ends the whole sequence, since one matching child is enough.
    seq.Append(Tweens::Scale(icon->transform(), 2, 0.5f)).Append(Tweens::Scale(other->transform(), 2, 0.5f));
    Frames(1);

    // A component target: only that component's tweens.
    EXPECT_EQ(Tweens::Kill(icon), 1);
    EXPECT_TRUE(Tweens::IsTweening(group));
    // The rectangle stands for its object's transform, the object for everything on it.
    EXPECT_EQ(Tweens::Kill(icon->rectTransform()), 2); // the anchored position and the sequence
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tweens::Kill(icon->gameObject()), 1); // the group's fade
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsQuietly) {
    bool completed = false;
    Tween t = Tweens::Move(box->transform(), {60, 0, 0}, 1).OnComplete([&] { completed = true; });
    Frames(5);
    eng::Destroy(box);
    // Two seconds is well past the tween's one, so a completion callback that outlived the target
    // would have fired by now.
    Frames(120);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}

// At time scale 0 only the real-time tween advances. The ordinary one keeps its place and needs 30
// frames after the pause to reach 30.
TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPaused) {
    auto* other = eng::GameObject::Create("Other");
    Tweens::Move(box->transform(), {60, 0, 0}, 1).SetEase(Ease::Linear).SetRealTime();
    Tweens::Move(other->transform(), {60, 0, 0}, 1).SetEase(Ease::Linear);
    eng::Time::SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(X(), 30, 1e-2f);
    EXPECT_FLOAT_EQ(other->transform().position().x, 0);
    eng::Time::SetTimeScale(1);
    Frames(30);
    EXPECT_NEAR(other->transform().position().x, 30, 1e-2f);
}

TEST_F(TweenTest, ShakesAndPunchesComeBackToTheirStart) {
    const Vec3 start{100, 200, 0};
    box->transform().SetPosition(start);
    box->transform().SetLocalScale({1, 1, 1});
    float maxDx = 0, maxDy = 0, maxScale = 1, minScale = 1;
    int completed = 0;
    Tweens::ShakePosition(box->transform(), 0.3f, {20, 0, 0}, 10, 90, false, true).OnComplete([&] { ++completed; });
    Tweens::PunchScale(box->transform(), {0.2f, 0.2f, 0.2f}, 0.3f, 10, 1).OnComplete([&] { ++completed; });
    // Both effects last 0.3 s, or 18 frames, so the nineteenth sees them finished. The exact
    // comparisons below need the last update to restore the start value itself, not something
    // close to it.
    for (int i = 0; i < 19; ++i) {
        Frames(1);
        Vec3 p = box->transform().position();
        maxDx = std::max(maxDx, std::fabs(p.x - start.x));
        maxDy = std::max(maxDy, std::fabs(p.y - start.y));
        maxScale = std::max(maxScale, box->transform().localScale().x);
        minScale = std::min(minScale, box->transform().localScale().x);
    }
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(box->transform().position(), start);
    EXPECT_EQ(box->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_GT(maxDx, 5);
    EXPECT_LE(maxDx, 20 + 1e-3f);
    EXPECT_FLOAT_EQ(maxDy, 0); // no strength on y: no movement on y
    EXPECT_GT(maxScale, 1.1f);
    EXPECT_LE(maxScale, 1.2f + 1e-4f);
    EXPECT_LT(minScale, 0.95f); // elasticity 1 swings behind the start too
}

TEST_F(TweenTest, SnappedShakesMoveByWholeUnitsAndElasticityZeroNeverGoesBehind) {
    // The fractional start shows that snapping rounds the offset, not the position: an offset of 3
    // gives 13.5, and the end is 10.5 again.
    eng::RectTransform* rt = Rect("Chest", {10.5f, 0}, {100, 100});
    Tweens::ShakeAnchorPos(*rt, 0.3f, {20, 20}, 10, 0, true, false);
    box->transform().SetLocalScale({1, 1, 1});
    Tweens::PunchScale(box->transform(), {0.5f, 0.5f, 0.5f}, 0.3f, 10, 0);
    for (int i = 0; i < 19; ++i) {
        Frames(1);
        float offset = rt->anchoredPosition().x - 10.5f;
        ASSERT_FLOAT_EQ(offset, std::round(offset));
        ASSERT_GE(box->transform().localScale().x, 1 - 1e-5f);
    }
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 10.5f);
}

TEST_F(TweenTest, SequencesAppendJoinAndCallInOrder) {
    std::vector<std::string> log;
    box->transform().SetLocalScale({1, 1, 1});
    // Join starts the move together with the scale appended just before it, so it adds no length,
    // and neither does the callback: 0.15 + 0.15 + 0.1 = 0.4 s. The callback is due at 0.3 s,
    // after frame 18, and completion at 0.4 s, after frame 24.
    auto pulse = Tweens::NewSequence();
    pulse.Append(Tweens::Scale(box->transform(), 1.2f, 0.15f).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(box->transform(), 1.0f, 0.15f).SetEase(Ease::InQuad))
        .Join(Tweens::Move(box->transform(), {30, 0, 0}, 0.15f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("callback"); })
        .AppendInterval(0.1f)
        .OnComplete([&] { log.push_back("complete"); });
    EXPECT_NEAR(pulse.Duration(), 0.4f, 1e-5f);
    Frames(9);
    EXPECT_NEAR(box->transform().localScale().x, 1.2f, 1e-3f);
    EXPECT_FLOAT_EQ(X(), 0); // the joined move waits for the second scale
    Frames(9);
    EXPECT_NEAR(box->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(X(), 30, 1e-3f);
    EXPECT_EQ(log, (std::vector<std::string>{"callback"}));
    // After its stretch a tween leaves the value alone.
    box->transform().SetPosition({5, 0, 0});
    Frames(7);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "complete"}));
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, LoopingRealTimeSequencesRestartFromTheirFirstValues) {
    auto hint = Tweens::NewSequence();
    hint.Append(Tweens::Move(box->transform(), {100, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::Move(box->transform(), {100, 50, 0}, 0.5f).SetEase(Ease::Linear));
    // Real time is set on the sequence alone, yet its children must run at time scale 0 too. A
    // loop lasts 60 frames, so frame 75 is halfway through the first move again: 50 if it restarts
    // from the remembered 0, but 100 if it took its start anew from the current position.
    hint.SetLoops(-1).SetRealTime();
    eng::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_NEAR(X(), 100, 1e-2f);
    Frames(15); // a quarter into the second loop: back on the first stretch
    EXPECT_NEAR(X(), 50, 0.5f);
    EXPECT_NEAR(box->transform().position().y, 0, 1e-3f);
    eng::Time::SetTimeScale(1);
}

namespace {
// Records when a routine waiting on a tween resumes; -1 means it is still waiting. The tween must
// be assigned before the routine is started, because Wait reads the member.
struct TweenWaiter : eng::Component {
    eng::Tween tween;
    double resumedAt = -1;
    eng::Routine Wait() {
        co_await tween.WaitForCompletion();
        resumedAt = eng::Time::time();
    }
};
} // namespace

// The tween takes 30 frames, so the routine is still waiting after 20 and has resumed by 40. The
// tolerance of 0.05 s allows three frames between the end and the resumption.
TEST_F(TweenTest, ARoutineCanWaitForATween) {
    auto* waiter = box->AddComponent<TweenWaiter>();
    waiter->tween = Tweens::Move(box->transform(), {60, 0, 0}, 0.5f);
    waiter->StartRoutine(waiter->Wait());
    Frames(20);
    EXPECT_LT(waiter->resumedAt, 0);
    Frames(20);
    EXPECT_NEAR(waiter->resumedAt, 0.5, 0.05);

    // A kill ends the wait as well.
    auto* second = eng::GameObject::Create("Second")->AddComponent<TweenWaiter>();
    // Ten seconds is far longer than the four frames run here, so only the kill can end this wait.
    second->tween = Tweens::Scale(second->transform(), 2, 10);
    second->StartRoutine(second->Wait());
    Frames(2);
    second->tween.Kill();
    Frames(2);
    EXPECT_GT(second->resumedAt, 0);
}
