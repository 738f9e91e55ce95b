/*
 * Follows a health bar over time as its unit is hit or healed: it appears, slides to the new
 * fraction, waits and fades. Attach puts the bar component on the unit and a hidden WorldBar on a
 * child, and the tests read fill, opacity and visibility from that child. Time moves only through
 * Frames, with F turning seconds into frame counts, so the checks depend on where those counts
 * fall within 0.3 s of fill, 1 s of pause and 0.5 s of fade.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/WorldBar.h"
#include "game/Contracts/Spells/DinnerTime.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "game/Gameplay/Health/EnemyHelathBar.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "game/Gameplay/Health/PlayerHealthBar.h"
#include "tests/support/EngineFixture.h"

using eng::GameObject;
using eng::WorldBar;

namespace {
// Frames of 1/60 s in `seconds`, rounded to the nearest.
int F(float seconds) {
    // Adding a half before the cut rounds to nearest for times of zero or more: 0.15 s is 9
    // frames.
    return static_cast<int>(seconds * 60 + 0.5f);
}

class HealthBarTest : public EngineFixture {
protected:
    // A bar of durations 0.3 / 1 / 0.5 s on its own hidden child, as the unit templates make it.
    template <class Bar, class Health>
    Bar& Attach(Health& health) {
        // The component that drives the bar goes on the unit, not on this child, because the child
        // starts inactive and the bar has to hear the hit that shows it.
        GameObject* visual = GameObject::Create("HealthBar", health.gameObject());
        visual->transform().SetLocalPosition({0, 2, 0});
        // With the WorldBar's own facing switched off, a turn seen in a test comes from the bar
        // class under test.
        auto* bar = visual->AddComponent<WorldBar>([](WorldBar& b) { b.SetFacesCamera(false); });
        visual->SetActive(false);
        bar_ = bar;
        visual_ = visual;
        return *health.gameObject()->template AddComponent<Bar>([&](Bar& b) {
            b._visual = visual;
            b._barFill = bar;
            b._canvasGroup = bar;
            b._lerpDuration = 0.3f;
            b._waitBeforeOffDuration = 1;
            b._lerpAlphaDuration = 0.5f;
            // The two bar classes name their health field differently; the branch not taken is
            // discarded at compile time, so one template serves both.
            if constexpr (std::is_same_v<Bar, EnemyHelathBar>)
                b._enemyHealth = &health;
            else
                b._playerHealth = &health;
        });
    }
    EnemyHealth& Unit() {
        auto* h = GameObject::Create("Zombie")->AddComponent<EnemyHealth>();
        Attach<EnemyHelathBar>(*h);
        return *h;
    }
    bool Shown() const { return visual_->activeSelf(); }
    float Fill() const { return bar_->fill(); }
    float Opacity() const { return bar_->alpha(); }

    WorldBar* bar_ = nullptr;
    GameObject* visual_ = nullptr;
};
} // namespace

TEST_F(HealthBarTest, AHitShowsTheBarFillsItHoldsItAndFadesItOut) {
    EnemyHealth& unit = Unit();
    Frames(5);
    EXPECT_FALSE(Shown()) << "the reset report of 1 leaves the bar hidden";
    unit.GetDamage(40);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Opacity(), 1);
    Frames(F(0.15f));
    EXPECT_GT(Fill(), 0.6f);
    EXPECT_LT(Fill(), 1);
    // One frame more than the rest of the fill, so rounding cannot leave the slide unfinished: 19
    // frames are 0.317 s.
    Frames(F(0.15f) + 1);
    EXPECT_NEAR(Fill(), 0.6f, 1e-5f);
    // Now 76 frames, 1.27 s, after the hit; the pause lasts until 1.3 s.
    Frames(F(0.95f));
    EXPECT_FLOAT_EQ(Opacity(), 1) << "held through the pause";
    // At 94 frames, 1.57 s, the fade that runs from 1.3 to 1.8 s is about halfway.
    Frames(F(0.3f));
    EXPECT_GT(Opacity(), 0);
    EXPECT_LT(Opacity(), 1);
    Frames(F(0.3f));
    EXPECT_FLOAT_EQ(Opacity(), 0);
    EXPECT_TRUE(Shown()) << "faded, not hidden";
    EXPECT_NEAR(Fill(), 0.6f, 1e-5f);
}

TEST_F(HealthBarTest, AHitDuringThePauseOrTheFadeShowsTheBarAgainAndFillsOnFromWhereItIs) {
    // 0.8 s falls in the pause and 1.55 s in the fade.
    for (float after : {0.8f, 1.55f}) {
        EnemyHealth& unit = Unit();
        Frames(2);
        unit.GetDamage(40);
        Frames(F(after));
        ASSERT_NEAR(Fill(), 0.6f, 1e-5f);
        unit.GetDamage(20);
        EXPECT_FLOAT_EQ(Opacity(), 1) << after;
        Frames(1);
        // One frame after the second hit the fill lies between 0.6 and 0.4, so the slide starts
        // from where it stood and not from a full bar.
        EXPECT_LT(Fill(), 0.6f) << after;
        EXPECT_GT(Fill(), 0.4f) << after;
        Frames(F(0.3f));
        EXPECT_NEAR(Fill(), 0.4f, 1e-5f);
        // About 1.22 s after the second hit. Counted from the first one, even the fade would be
        // over by now.
        Frames(F(0.9f));
        EXPECT_FLOAT_EQ(Opacity(), 1) << "the pause began again";
        eng::Destroy(unit.gameObject());
        Frames(1);
    }
}

TEST_F(HealthBarTest, TheKillingHitShowsAnEmptyBar) {
    EnemyHealth& unit = Unit();
    Frames(2);
    // The unit reports -1.5 here; the bar must stop at 0.
    unit.GetDamage(250);
    Frames(F(0.4f));
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Fill(), 0);
}

TEST_F(HealthBarTest, TheUnitBarTurnsAwayFromTheCamera) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // The camera is level with the bar, which sits 2 above the unit, so the expected direction has
    // no vertical part.
    cam->transform().SetPosition({0, 2, -10});
    cam->AddComponent<eng::Camera>();
    EnemyHealth& unit = Unit();
    unit.transform().SetPosition({0, 0, 0});
    Frames(2);
    unit.GetDamage(10);
    Frames(1);
    const eng::Vec3 f = visual_->transform().forward();
    EXPECT_NEAR(f.x, 0, 1e-4f);
    EXPECT_NEAR(f.y, 0, 1e-4f);
    EXPECT_NEAR(f.z, 1, 1e-4f) << "north, away from a camera to the south";
}

TEST_F(HealthBarTest, APlayerBarFollowsHealsAndAFullHealLeavesAHiddenBarHidden) {
    auto* car = GameObject::Create("Car")->AddComponent<PlayerHealth>([](PlayerHealth& h) {
        h._playerType = PLayerType::Car;
        h._startHealth = 100;
    });
    Attach<PlayerHealthBar>(*car);
    const eng::Quat placed = visual_->transform().rotation();
    Frames(2);
    EXPECT_FALSE(Shown());
    car->GetDamage(60);
    // Two seconds outlast the whole 1.8 s of fill, pause and fade.
    Frames(F(2));
    ASSERT_FLOAT_EQ(Opacity(), 0);
    DinnerTime::OnHeal.Raise(30);
    EXPECT_FLOAT_EQ(Opacity(), 1) << "a heal to 0.7 shows the bar again";
    Frames(1);
    EXPECT_GT(Fill(), 0.4f);
    Frames(F(0.3f));
    EXPECT_NEAR(Fill(), 0.7f, 1e-5f);
    Frames(F(2));
    // 70 + 100 is capped at 100. A fraction of 1 does not show the bar, yet the fill still slides
    // while it is transparent.
    DinnerTime::OnHeal.Raise(100);
    EXPECT_FLOAT_EQ(Opacity(), 0) << "a heal to full moves the fill without showing the bar";
    Frames(F(0.4f));
    EXPECT_NEAR(Fill(), 1, 1e-5f);
    EXPECT_EQ(visual_->transform().rotation().w, placed.w) << "it never turns by itself";
}
