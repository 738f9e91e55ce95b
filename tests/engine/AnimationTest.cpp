/*
 * Runs the animator, the particle effect and the line renderer through engine frames and checks
 * what has become of them. The fixture hangs a model under a unit, gives the unit a small
 * controller built here and collects the clip events in a list. Parameters set on the animator
 * take effect when a frame runs, so the tests set them, run frames and then read the state. Frames
 * stand for time at 60 a second, and many of the counts are chosen to land just before or after a
 * clip or effect ends.
 */
#include <memory>

#include "tests/support/EngineFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {
// A unit's controller: one bool per state, any state to the one whose bool is on, and a
// trigger that plays a one-shot "Pop" and comes back to Idle at its end.
std::shared_ptr<AnimatorController> UnitController() {
    using C = AnimatorController;
    auto c = std::make_shared<C>();
    for (const char* p : {"Idle", "Walk", "Attack", "Dead"}) c->params.push_back({p, C::ParamKind::Bool, false});
    c->params.push_back({"Triggered", C::ParamKind::Trigger, false});
    // Written out in full because the clip() helper below takes no events. The event lies 0.3 s
    // into a clip that loops every second.
    AnimationClip attack{"Attack", ClipMotion::Lunge, 1.0f, true, 0.3f, {{0.3f, "OnAttack"}}};
    auto clip = [](const char* name, ClipMotion m, float length, bool loop) {
        AnimationClip k;
        k.name = name;
        k.motion = m;
        k.length = length;
        k.loop = loop;
        return k;
    };
    c->states = {{"Idle", clip("Idle", ClipMotion::Bob, 1.0f, true)},
                 {"Walk", clip("Walk", ClipMotion::Bob, 0.5f, true)},
                 {"Attack", attack},
                 {"Dead", clip("Dead", ClipMotion::Fall, 0.5f, false)},
                 {"Pop", clip("Pop", ClipMotion::Pulse, 0.5f, false)}};
    // An empty source name stands for any state. Parameter and target state share one name, so the
    // same string serves for both.
    for (const char* s : {"Idle", "Walk", "Attack", "Dead"}) c->transitions.push_back({"", s, {{s, C::Test::IsTrue}}});
    c->transitions.push_back({"", "Pop", {{"Triggered", C::Test::Triggered}}});
    // Has no condition; the last flag makes it wait for the clip's end, 0.5 s in. Without it a
    // unit with no bool on would stay in Pop.
    c->transitions.push_back({"Pop", "Idle", {}, true});
    return c;
}

// Gives each test a fresh unit, model and controller, so parameters and events never carry over.
class AnimationTest : public EngineFixture {
protected:
    AnimationTest() {
        unit = GameObject::Create("Unit");
        // A child of the unit, because clip motions are applied to the model while the unit keeps
        // its own place.
        model = GameObject::Create("Model", unit);
        animator = unit->AddComponent<Animator>([](Animator& a) { a.SetController(UnitController()); });
        animator->OnAnimationEvent.Add(this, [this](const std::string& e) { events.push_back(e); });
    }
    GameObject* unit = nullptr;
    GameObject* model = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
};
} // namespace

TEST_F(AnimationTest, BoolsPickTheStateAndClipEventsFireAtTheirTimes) {
    // No bool is on yet, so Idle is simply where the animator starts.
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetBool("Walk", true);
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Walk");
    // Walk goes off in the same frame as Attack goes on; with both on, two transitions from any
    // state would hold at once.
    animator->SetBool("Walk", false);
    animator->SetBool("Attack", true);
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Attack");
    Frames(149); // 2.5 s in the looping attack: events at 0.3, 1.3 and 2.3 s
    EXPECT_EQ(events, (std::vector<std::string>{"OnAttack", "OnAttack", "OnAttack"}));
    // 150 frames end halfway through the third loop, with the model still forward of its resting
    // place.
    EXPECT_GT(model->transform().localPosition().z, 0.0f) << "the lunge moves the model, not the unit";
    EXPECT_EQ(unit->transform().position(), Vec3{});

    animator->SetBool("Attack", false);
    animator->SetBool("Dead", true);
    // One second is twice the length of the Dead clip. It doesn't loop, so the model must keep the
    // last pose, turned 90 degrees about x.
    Frames(60);
    EXPECT_EQ(animator->currentState(), "Dead");
    EXPECT_NEAR(Quat::Angle(model->transform().localRotation(), Quat::Euler(90, 0, 0)), 0, 0.5f) << "lies down";
    EXPECT_EQ(events.size(), 3u) << "no attack events once dead";
}

TEST_F(AnimationTest, TriggerIsUsedOnceAndUnknownNamesAreLogged) {
    animator->SetTrigger("Triggered");
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Pop");
    // Pop lasts 30 frames, so 36 in all are past its end. A trigger that stayed set would have
    // sent the animator straight back to Pop.
    Frames(35);
    EXPECT_EQ(animator->currentState(), "Idle") << "back at the clip's end, the trigger was used up";

    LogCapture log;
    animator->SetBool("Run", true);
    // "Walk" exists, but as a bool. The call must be refused by kind as well as by name, and must
    // leave the bool as it was.
    animator->SetTrigger("Walk");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no bool parameter 'Run'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no trigger parameter 'Walk'"));
    EXPECT_FALSE(animator->GetBool("Walk"));
}

TEST_F(AnimationTest, OneShotEffectPlaysThenRemovesItself) {
    GameObject* boom = GameObject::Create("Boom");
    auto* fx = boom->AddComponent<ParticleEffect>([](ParticleEffect& p) {
        ParticleSettings s;
        s.duration = 0.5f;
        s.burst = 10;
        s.lifetime = 0.5f;
        s.stopAction = StopAction::Destroy;
        p.SetSettings(s);
    });
    // No frame has run yet: adding the component is enough to start the effect and put out its
    // burst.
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 10);
    // A particle born at the end of the 0.5 s lives another 0.5 s, so the last one is gone by 60
    // frames. The checks stand on either side of that, at 36 and at 76 frames.
    Frames(36);
    EXPECT_FALSE(fx->isPlaying()) << "a one-shot ends with its duration";
    EXPECT_NE(engine().Find("Boom"), nullptr) << "its particles are still out";
    Frames(40);
    EXPECT_EQ(engine().Find("Boom"), nullptr);
}

TEST_F(AnimationTest, LoopingEffectStopsAndPlaysAgain) {
    GameObject* flame = GameObject::Create("Flame");
    auto* fx = flame->AddComponent<ParticleEffect>([](ParticleEffect& p) {
        ParticleSettings s;
        s.looping = true;
        // Keeps the effect still until Play() is called, which the ten empty frames below confirm.
        s.playOnAwake = false;
        s.rate = 60;
        p.SetSettings(s);
    });
    Frames(10);
    EXPECT_EQ(fx->particleCount(), 0);
    fx->Play();
    Frames(120);
    EXPECT_TRUE(fx->isPlaying());
    // Two seconds at 60 particles a second put out about 120, but older ones have died by then, so
    // the bound is a loose one.
    EXPECT_GT(fx->particleCount(), 20);
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    // Stop() ends the effect at once but not the particles already out; they get 1.5 s to die.
    Frames(90);
    EXPECT_EQ(fx->particleCount(), 0);
    fx->Play();
    Frames(10);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_GT(fx->particleCount(), 0);
}

TEST_F(AnimationTest, LinePointsAndBadIndex) {
    auto* line = unit->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {1, 2, 3});
    EXPECT_EQ(line->GetPosition(1), (Vec3{1, 2, 3}));
    LogCapture log;
    // With two points the valid indices are 0 and 1. Writing to 2 logs an error and must not make
    // the line longer.
    line->SetPosition(2, {0, 0, 0});
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no point 2 of 2"));
}
