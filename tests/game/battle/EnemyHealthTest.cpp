/*
 * Drives an EnemyHealth through its first frame, hits, death and a change of full health, and
 * checks the events it raises against its own report of itself. A HealthJournal listens to the
 * three events and turns them into lines, so one comparison covers their kind, their values and
 * their order. Taking the lines empties the journal, which is why tests take once before a hit to
 * drop what the first frame raised.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "tests/game/battle/HealthJournal.h"
#include "tests/support/EngineFixture.h"

using Lines = std::vector<std::string>;

namespace {
class EnemyHealthTest : public EngineFixture {
protected:
    // A unit of full health 100, past its first frame, its events written down from the start.
    EnemyHealth& Unit(float startHealth = 100) {
        // The journal is attached before the frame runs, so the fill of the first frame is its
        // first line. A further call replaces the journal, and Events() then follows the newest
        // unit.
        auto* h = eng::GameObject::Create("Zombie")->AddComponent<EnemyHealth>(
            [&](EnemyHealth& e) { e._startHealth = startHealth; });
        journal_ = std::make_unique<HealthJournal>(*h);
        Frames(1);
        return *h;
    }
    Lines Events() { return journal_->Take(); }
    std::unique_ptr<HealthJournal> journal_;
};
} // namespace

TEST_F(EnemyHealthTest, TheFirstFrameFillsHealthAndTellsListenersAlreadyAttached) {
    EnemyHealth& unit = Unit(250);
    EXPECT_EQ(Events(), Lines({"percent 1"}));
    EXPECT_FLOAT_EQ(unit.CurrentHealth(), 250);
    EXPECT_FALSE(unit.IsDie());
}

TEST_F(EnemyHealthTest, AHitTellsTheFractionThenTheAmountAndTheKillingHitThenTheDeath) {
    struct Case {
        std::vector<float> hits;
        Lines lastEvents;
        bool dead;
    };
    // Fractions are of the full 100: hits of 80 and 50 leave 20, then -30, told as -0.3. Reaching
    // exactly 0 kills too.
    const std::vector<Case> cases = {
        {{30}, {"percent 0.7", "value 30"}, false},
        // An overkill reports a negative fraction and the whole amount.
        {{80, 50}, {"percent -0.3", "value 50", "die"}, true},
        {{60, 40}, {"percent 0", "value 40", "die"}, true},
    };
    for (const Case& c : cases) {
        EnemyHealth& unit = Unit();
        Events();
        Lines last;
        for (float hit : c.hits) {
            unit.GetDamage(hit);
            // Overwritten on each hit, so what remains are the lines of the final one.
            last = Events();
        }
        EXPECT_EQ(last, c.lastEvents) << "after " << c.hits.size() << " hits";
        EXPECT_EQ(unit.IsDie(), c.dead);
    }
}

TEST_F(EnemyHealthTest, TheDeadHearNothingAndDieOnceHoweverManyHitsOneFrameBrings) {
    EnemyHealth& unit = Unit();
    Events();
    // Health goes 60, 20, -20, and the third hit kills. The fourth and fifth come in the same
    // frame and must add no lines, least of all a second "die".
    for (int i = 0; i < 5; ++i) unit.GetDamage(40);
    EXPECT_EQ(Events(),
              Lines({"percent 0.6", "value 40", "percent 0.2", "value 40", "percent -0.2", "value 40", "die"}));
    Frames(1);
    unit.GetDamage(10);
    EXPECT_TRUE(Events().empty()) << "not even the amount after death";
    EXPECT_FLOAT_EQ(unit.CurrentHealth(), 0);
}

// The killing hit may take more than is left; what the unit reports of itself stops at nothing,
// while its bar still hears the overkill's fraction.
TEST_F(EnemyHealthTest, AnOverkilledUnitReportsNoHealthLeftNeverANegativeOne) {
    EnemyHealth& unit = Unit(20);
    Events();
    // 20 - 24 = -4, which is -0.2 of a full health of 20. The event carries that, while
    // CurrentHealth and the dumped state stop at 0.
    unit.GetDamage(24);
    EXPECT_EQ(Events(), Lines({"percent -0.2", "value 24", "die"}));
    EXPECT_FLOAT_EQ(unit.CurrentHealth(), 0);
    nlohmann::json self;
    unit.DumpState(self);
    EXPECT_EQ(self["health"], 0.0) << self;
    EXPECT_EQ(self["isDie"], true);
}

TEST_F(EnemyHealthTest, AReleasedUnitGetsItsNewHealthFullAndKeepsItThroughItsFirstFrame) {
    auto* unit = eng::GameObject::Create("Zombie")->AddComponent<EnemyHealth>();
    HealthJournal journal(*unit);
    // Raises "percent 1" at once, before a frame has run; the first frame then raises the second
    // one and must not put back the default health.
    unit->SetStartHealth(40);
    Frames(1);
    EXPECT_EQ(journal.Take(), Lines({"percent 1", "percent 1"}));
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), 40);
    // 30 left of 40 gives 0.75, so the fraction is measured against the new full health.
    unit->GetDamage(10);
    EXPECT_EQ(journal.Take(), Lines({"percent 0.75", "value 10"}));

    eng::LogCapture log;
    // Zero is refused whole: an error is logged, no event is raised and the earlier 40 stays.
    unit->SetStartHealth(0);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_FLOAT_EQ(unit->StartHealth(), 40);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "EnemyHealth.SetStartHealth"));
}

// A unit that is hit as it appears, before its first frame: the hit counts and its death stays.
TEST_F(EnemyHealthTest, AUnitKilledBeforeItsFirstFrameStaysDead) {
    auto* unit = eng::GameObject::Create("Zombie")->AddComponent<EnemyHealth>();
    HealthJournal journal(*unit);
    // With the default full health of 100 this leaves -50, hence -0.5. No "percent 1" may follow
    // from the first frame, as refilling would bring the unit back.
    unit->GetDamage(150);
    Frames(1);
    EXPECT_TRUE(unit->IsDie());
    EXPECT_EQ(journal.Take(), Lines({"percent -0.5", "value 150", "die"}));
    unit->GetDamage(5);
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(EnemyHealthTest, TheImpactEffectAppearsWhereTheHitLandedAndNothingWithoutOne) {
    eng::Template spark("Spark", [](eng::GameObject&) {});
    EnemyHealth& unit = Unit();
    unit.ShowImpactEffect({1, 2, 3});
    // With no effect assigned the call must do nothing at all.
    EXPECT_EQ(engine().Find("Spark"), nullptr);
    unit._impactEffect = &spark;
    unit.ShowImpactEffect({1, 2, 3});
    eng::GameObject* copy = engine().Find("Spark");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), eng::Vec3(1, 2, 3));
    // The copy stands at the scene root, so it does not move or vanish with the unit that was hit.
    EXPECT_EQ(copy->transform().parent(), nullptr);
}
