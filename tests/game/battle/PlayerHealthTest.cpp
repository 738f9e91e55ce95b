/*
 * Checks how a PlayerHealth takes damage and heals, and what follows when its owner falls. The
 * type of the health decides much of it: resistance can be changed for a car alone, and the death
 * of a base loses the level, while a car's does not. Heals come through the static event
 * DinnerTime::OnHeal, which names no target, so healths in the scene that listen react to one
 * Raise. BaseTest adds a base's visual stages and a GameLoopManager to follow a death from the
 * last hit to the lose window.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/Contracts/Spells/DinnerTime.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Health/PlayerBaseVisual.h"
#include "game/Gameplay/Health/PlayerDestroyableObject.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "tests/game/battle/HealthJournal.h"
#include "tests/support/EngineFixture.h"

using Lines = std::vector<std::string>;

namespace {
class PlayerHealthTest : public EngineFixture {
protected:
    // A health past its first frame, with a heal effect that does not play by itself.
    PlayerHealth& Make(PLayerType type, float startHealth = 100, float resistance = 0) {
        auto* object = eng::GameObject::Create("Player object");
        // The effect sits on a child and does not play on awake, so if it is playing later, a heal
        // started it.
        auto* glow =
            eng::GameObject::Create("Glow", object)->AddComponent<eng::ParticleEffect>([](eng::ParticleEffect& p) {
                eng::ParticleSettings s;
                s.playOnAwake = false;
                p.SetSettings(s);
            });
        auto* h = object->AddComponent<PlayerHealth>([&](PlayerHealth& p) {
            p._playerType = type;
            p._startHealth = startHealth;
            p._resistancePercent = resistance;
            p._healEffect = glow;
        });
        // The first frame fills the health, so a test that attaches a journal afterwards sees just
        // the lines of its own hits and heals.
        Frames(1);
        return *h;
    }
    static eng::ParticleEffect* Glow(PlayerHealth& h) { return h._healEffect.Get(); }
};
} // namespace

TEST_F(PlayerHealthTest, ResistanceBlocksItsShareKeptWithinNothingAndEverything) {
    struct Case {
        float resistance, hit, taken;
    };
    // Resistance is kept within 0..1 and its share is taken off the hit: 0.25 lets 40 * 0.75 = 30
    // through, 1.5 counts as 1 and blocks everything, -0.5 counts as 0 and does not add damage.
    for (Case c : {Case{0.25f, 40, 30}, Case{1.5f, 40, 0}, Case{-0.5f, 40, 40}, Case{0, 20, 20}}) {
        PlayerHealth& car = Make(PLayerType::Car, 100, c.resistance);
        HealthJournal journal(car);
        car.GetDamage(c.hit);
        EXPECT_FLOAT_EQ(car.CurrentHealth(), 100 - c.taken) << "resistance " << c.resistance;
        // Asserted, not expected, because the next line indexes the second entry.
        ASSERT_EQ(journal.lines.size(), 2u) << "a blocked hit is still told";
        // The value told is what got through, not the raw hit. The cast to int gives "30", as the
        // journal's stream writes it, where a float would give "30.000000".
        EXPECT_EQ(journal.lines[1], "value " + std::to_string(static_cast<int>(c.taken)));
    }
}

// A base or car hit harder than it has health left reports nothing left, in its own state and in
// the battle's section alike.
TEST_F(PlayerHealthTest, AnOverkillLeavesNoHealthRatherThanANegativeOne) {
    for (PLayerType type : {PLayerType::Base, PLayerType::Car}) {
        PlayerHealth& h = Make(type, 50);
        // 50 - 80 is -30 inside the hit, but every report below must say 0.
        h.GetDamage(80);
        EXPECT_TRUE(h.IsDie());
        EXPECT_FLOAT_EQ(h.CurrentHealth(), 0);
        nlohmann::json self, root;
        h.DumpState(self);
        h.DumpSections(root);
        // Reading a key that was not written gives a JSON null, which is not equal to 0.0, so a
        // missing entry fails the check as well.
        EXPECT_EQ(self["health"], 0.0) << self;
        if (type == PLayerType::Base) {
            EXPECT_EQ(root["battle"]["playerBase"]["health"], 0.0) << root;
        }
    }
}

TEST_F(PlayerHealthTest, OnlyACarsResistanceCanBeChanged) {
    PlayerHealth& car = Make(PLayerType::Car);
    // 50 * 0.8 = 40 is taken, leaving 60.
    car.SetResistance(0.2f);
    car.GetDamage(50);
    EXPECT_FLOAT_EQ(car.CurrentHealth(), 60);
    // 3 is cut to 1, so the next hit takes nothing and 60 stays.
    car.SetResistance(3);
    car.GetDamage(50);
    EXPECT_FLOAT_EQ(car.CurrentHealth(), 60) << "kept within 0..1";
    for (PLayerType type : {PLayerType::Base, PLayerType::Other}) {
        PlayerHealth& h = Make(type);
        // The call is ignored for these types: 40 is taken in full, where a resistance of 0.5
        // would leave 80.
        h.SetResistance(0.5f);
        h.GetDamage(40);
        EXPECT_FLOAT_EQ(h.CurrentHealth(), 60);
    }
}

TEST_F(PlayerHealthTest, AHealReachesEveryLivingHealthCappedAtItsOwnFullHealth) {
    PlayerHealth& low = Make(PLayerType::Base, 100);
    PlayerHealth& high = Make(PLayerType::Car, 100);
    PlayerHealth& dead = Make(PLayerType::Car, 100);
    PlayerHealth& away = Make(PLayerType::Other, 100);
    low.GetDamage(90);
    high.GetDamage(10);
    dead.GetDamage(100);
    away.GetDamage(50);
    // Deactivated after its hit, so it misses the first heal.
    away.gameObject()->SetActive(false);
    // Attached after the damage, so the journals hold what the heal raises and nothing earlier.
    HealthJournal lowJournal(low), deadJournal(dead);

    DinnerTime::OnHeal.Raise(50);
    EXPECT_FLOAT_EQ(low.CurrentHealth(), 60);
    // A heal tells the new fraction but no amount; "value" lines belong to hits.
    EXPECT_EQ(lowJournal.lines, Lines({"percent 0.6"}));
    EXPECT_FLOAT_EQ(high.CurrentHealth(), 100);
    EXPECT_TRUE(Glow(low)->isPlaying());
    // The effect plays even though the cap let just 10 of the 50 in.
    EXPECT_TRUE(Glow(high)->isPlaying());
    EXPECT_FLOAT_EQ(dead.CurrentHealth(), 0) << "the dead are not healed";
    EXPECT_TRUE(deadJournal.lines.empty());
    EXPECT_FALSE(Glow(dead)->isPlaying());
    EXPECT_FLOAT_EQ(away.CurrentHealth(), 50) << "an inactive object does not listen";
    // Once active it listens again, but the heal it missed is not made up: 50 + 10 = 60.
    away.gameObject()->SetActive(true);
    DinnerTime::OnHeal.Raise(10);
    EXPECT_FLOAT_EQ(away.CurrentHealth(), 60);
}

TEST_F(PlayerHealthTest, AHealthWithoutAHealEffectIsStillHealed) {
    PlayerHealth& h = Make(PLayerType::Other);
    // Destroys the effect's object and lets a frame pass, so the health is left with a reference
    // to something gone. The heal must still work: 30 + 20 = 50.
    eng::Destroy(Glow(h)->gameObject());
    Frames(1);
    h.GetDamage(70);
    DinnerTime::OnHeal.Raise(20);
    EXPECT_FLOAT_EQ(h.CurrentHealth(), 50);
}

TEST_F(PlayerHealthTest, ACarOrObjectDyingEndsNothingAndHearsNothingMore) {
    // The keeper is present so that a loss could be recorded; without it, a result of None would
    // prove nothing.
    auto* loop = eng::GameObject::Create("GameLoopManager")->AddComponent<GameLoopManager>();
    PlayerHealth& car = Make(PLayerType::Car);
    HealthJournal journal(car);
    car.GetDamage(60);
    car.GetDamage(60);
    // Comes after death and must leave no line.
    car.GetDamage(60);
    EXPECT_EQ(journal.lines, Lines({"percent 0.4", "value 60", "percent -0.2", "value 60", "die"}));
    EXPECT_TRUE(car.IsDie());
    EXPECT_EQ(loop->result(), GameLoopManager::Result::None);
}

namespace {
// The base of a level as its template builds it: health, two fires, the intact and the
// destroyed stage, a blast; and the level-end keeper with its lose window.
class BaseTest : public PlayerHealthTest {
protected:
    // The keeper and its closed lose window are made before the base. The visual is added after
    // Make has run the first frame, so the base is already full when the visual appears.
    BaseTest() : blast_("Blast", [](eng::GameObject&) {}) {
        lose_ = eng::GameObject::Create("LoseWindow");
        lose_->SetActive(false);
        loop_ = eng::GameObject::Create("GameLoopManager")->AddComponent<GameLoopManager>([&](GameLoopManager& g) {
            g._loseUI = lose_;
        });
        base_ = &Make(PLayerType::Base, 100);
        eng::GameObject* object = base_->gameObject();
        auto* intact = eng::GameObject::Create("ActiveStage", object);
        // Placed away from the base's own origin, so the position of the blast shows which of the
        // two it was taken from.
        intact->transform().SetPosition({0, 1, -6});
        auto* ruin = eng::GameObject::Create("DieStage", object);
        ruin->SetActive(false);
        for (int i = 0; i < 2; ++i) {
            fires_.push_back(eng::GameObject::Create("Fire", object));
            fires_.back()->SetActive(false);
        }
        visual_ = object->AddComponent<PlayerBaseVisual>([&](PlayerBaseVisual& v) {
            v._damagePercentToShowFire = 0.3f;
            v._playerHealth = base_;
            v._fires = fires_;
            v._activeStage = intact;
            v._dieStage = ruin;
            v._destroyParticle = &blast_;
        });
    }
    // True when no fire is out, so a single dark one makes it false.
    bool FiresShown() const {
        for (const auto& f : fires_)
            if (!f->activeSelf()) return false;
        return true;
    }
    // The name must be that of a child of the base, as the result is used without a check.
    eng::GameObject& Stage(const char* name) { return base_->transform().Find(name)->gameObject(); }

    eng::Template blast_;
    eng::Ref<eng::GameObject> lose_;
    eng::Ref<GameLoopManager> loop_;
    PlayerHealth* base_ = nullptr;
    std::vector<eng::Ref<eng::GameObject>> fires_;
    eng::Ref<PlayerBaseVisual> visual_;
};
} // namespace

TEST_F(BaseTest, FiresLightAtTheThresholdAndBurnOnAfterAHeal) {
    base_->GetDamage(60);
    EXPECT_FALSE(FiresShown());
    // 100 - 60 - 10 leaves 30, and the threshold counts as reached at equality; the 40 left before
    // it does not.
    base_->GetDamage(10);
    EXPECT_TRUE(FiresShown()) << "at 0.3 exactly";
    // Back to 90, well over the threshold, yet the fires stay lit: they follow the lowest point,
    // not the present health.
    DinnerTime::OnHeal.Raise(60);
    EXPECT_FLOAT_EQ(base_->CurrentHealth(), 90);
    EXPECT_TRUE(FiresShown());
}

TEST_F(BaseTest, TheBaseFallsOnceShowingItsRuinBeforeTheLevelIsLost) {
    bool ruinShownAtLoss = false;
    // Records that the lose window is still closed while OnDie is being raised. That the ruin
    // stands is checked after the hits.
    base_->OnDie.Add(this, [&] { ruinShownAtLoss = !lose_->activeSelf(); });
    base_->GetDamage(80);
    // 20 were left, so this second hit is the one that kills.
    base_->GetDamage(80);
    EXPECT_TRUE(base_->IsDie());
    EXPECT_TRUE(ruinShownAtLoss);
    EXPECT_FALSE(Stage("ActiveStage").activeSelf());
    EXPECT_TRUE(Stage("DieStage").activeSelf());
    EXPECT_FALSE(fires_[0]->activeSelf()) << "the fires go out with the ruin";
    eng::GameObject* blast = engine().Find("Blast");
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->transform().position(), eng::Vec3(0, 1, -6)) << "where the intact base stood";
    EXPECT_TRUE(lose_->activeSelf());
    EXPECT_EQ(loop_->result(), GameLoopManager::Result::Lost);

    // Capturing starts after the fall, so an empty log speaks for the extra hit alone.
    eng::LogCapture log;
    base_->GetDamage(80);
    EXPECT_TRUE(log.lines().empty()) << "no second loss";
}

TEST_F(BaseTest, ABaseFallingInABattleWithoutItsLevelEndKeeperIsLogged) {
    // Without the keeper the base must still die and show its ruin; the loss that cannot be
    // reported becomes an error in the log.
    eng::Destroy(loop_->gameObject());
    Frames(1);
    eng::LogCapture log;
    base_->GetDamage(200);
    EXPECT_TRUE(base_->IsDie());
    EXPECT_TRUE(Stage("DieStage").activeSelf());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no GameLoopManager"));
}

TEST_F(PlayerHealthTest, ADestroyableObjectLeavesItsEffectAndGoes) {
    eng::Template smoke("Smoke", [](eng::GameObject&) {});
    PlayerHealth& h = Make(PLayerType::Other, 30);
    h.transform().SetPosition({4, 0, 2});
    h.gameObject()->AddComponent<PlayerDestroyableObject>([&](PlayerDestroyableObject& o) {
        o._playerHealth = &h;
        o._destroyVFX = &smoke;
    });
    // A Ref turns false when its object is destroyed, so it can be tested afterwards where a plain
    // pointer could not.
    eng::Ref<eng::GameObject> object = h.gameObject();
    h.GetDamage(30);
    Frames(1);
    EXPECT_FALSE(object);
    ASSERT_NE(engine().Find("Smoke"), nullptr);
    // The effect outlives the object and stands where the object stood.
    EXPECT_EQ(engine().Find("Smoke")->transform().position(), eng::Vec3(4, 0, 2));
}
