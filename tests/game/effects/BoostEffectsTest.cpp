// The spells and boosts that change guns and healths, and the trail behind a car.
#include <gtest/gtest.h>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/Contracts/Base/FireWall.h"
#include "game/Contracts/Cars/NeedForSpeed.h"
#include "game/Contracts/Constructs/CreateCar.h"
#include "game/Contracts/Objects/OilyStepsTrail.h"
#include "game/Contracts/Spells/DinnerTime.h"
#include "game/Contracts/Spells/HellRider.h"
#include "game/Contracts/Spells/RoadRage.h"
#include "game/Contracts/Weapons/FastAsBullet.h"
#include "game/Contracts/Weapons/HeavyWeapons.h"
#include "game/Gameplay/Guns/BulletWeapon.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "tests/game/effects/EffectArena.h"

using eng::GameObject;

namespace {

// Settings that make isPlaying() a usable witness: nothing plays until it is told to, and a
// looping effect doesn't run out by itself, so a stop must have been asked for.
eng::ParticleSettings Quiet() {
    eng::ParticleSettings s;
    s.playOnAwake = false;
    s.looping = true;
    return s;
}

class BoostEffects : public EffectArena {
protected:
    // A gun with a delay of its own and the contracts' effects, not shooting at anything.
    BulletWeapon& Gun(float delay) {
        GameObject* g = GameObject::Create("Gun");
        auto effect = [&](const char* name) {
            return GameObject::Create(name, g)->AddComponent<eng::ParticleEffect>(
                [](eng::ParticleEffect& p) { p.SetSettings(Quiet()); });
        };
        // The effects are made before the weapon because its setup below stores their pointers.
        // They are children of the gun and go when it goes.
        eng::ParticleEffect* rage = effect("RoadRageEffect");
        eng::ParticleEffect* fast = effect("FastEffect");
        eng::ParticleEffect* heavy = effect("HeavyEffect");
        return *g->AddComponent<BulletWeapon>([&](BulletWeapon& w) {
            w._firerate = delay;
            w._roadRageEffect = rage;
            w._fastAsBulletEffect = fast;
            w._heavyWeaponEffect = heavy;
        });
    }
};

TEST_F(BoostEffects, RoadRageEndsExactlyAtTheDelayFromBeforeWithFastAsBulletInForce) {
    BulletWeapon& gun = Gun(1.3f);
    // FastAsBullet scales the resulting delay, 1.3 * 0.8 = 1.04, and leaves the gun's own delay at
    // 1.3, as the BaseFireRate() check further down shows.
    HandIn(Executor<FastAsBullet>([](FastAsBullet& f) { f._minusFireRate = 0.8f; }));
    ASSERT_FLOAT_EQ(gun.FireRate(), 1.3f * 0.8f);
    EXPECT_TRUE(gun.FastAssBulletEffect()->isPlaying());
    RoadRage& rage = Executor<RoadRage>([](RoadRage& r) {
        r._minusFireRate = 0.5f;
        r._duration = 5;
    });
    // The same executor is handed in three times, so a restore that worked the delay back by
    // arithmetic could drift from round to round and fail the exact comparison.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        HandIn(rage);
        // RoadRage scales the gun's own delay to 0.65, and FastAsBullet's factor then applies on
        // top: 0.52.
        EXPECT_FLOAT_EQ(gun.FireRate(), 1.3f * 0.5f * 0.8f);
        EXPECT_TRUE(gun.RoadRageEffect()->isPlaying());
        // Just past the duration of 5, so the restore has run.
        engine().StepSeconds(5.1f);
        EXPECT_EQ(gun.BaseFireRate(), 1.3f) << "the gun's own delay, bit for bit";
        EXPECT_FLOAT_EQ(gun.FireRate(), 1.3f * 0.8f);
        EXPECT_FALSE(gun.RoadRageEffect()->isPlaying());
        // The remembered delays are dropped at the restore; the next round then records the delay
        // afresh.
        EXPECT_TRUE(rage.originalFireRate().empty());
    }
}

TEST_F(BoostEffects, RoadRageAgainWhileInForceScalesAgainAndTheFirstRestorePutsBackTheFirstDelay) {
    BulletWeapon& gun = Gun(1);
    RoadRage& rage = Executor<RoadRage>([](RoadRage& r) {
        r._minusFireRate = 0.5f;
        r._duration = 4;
    });
    HandIn(rage);
    // Half of the first run's 4 seconds. The second hand-in therefore finds 0.5 and halves it to
    // 0.25, while the first run's restore is still to come.
    engine().StepSeconds(2);
    HandIn(rage);
    EXPECT_FLOAT_EQ(gun.BaseFireRate(), 0.25f);
    // Now at 4.1 seconds: the first restore is due and puts back 1, the delay from before both
    // runs, not the 0.5 the second run started from.
    engine().StepSeconds(2.1f);
    EXPECT_EQ(gun.BaseFireRate(), 1.0f);
    // Now at 6.2 seconds, past the second run's end at 6. Its restore must leave the delay at 1.
    engine().StepSeconds(2.1f);
    EXPECT_EQ(gun.BaseFireRate(), 1.0f) << "the second restore finds nothing left";
}

TEST_F(BoostEffects, AGunGoneBeforeTheRestoreIsSkipped) {
    BulletWeapon& gone = Gun(1);
    BulletWeapon& kept = Gun(2);
    HandIn(Executor<RoadRage>([](RoadRage& r) {
        r._minusFireRate = 0.5f;
        r._duration = 1;
    }));
    // Destroyed while RoadRage still remembers its delay. The restore must pass over this gun and
    // go on to the next, which is why a second gun is checked.
    eng::Destroy(gone.gameObject());
    engine().StepSeconds(1.2f);
    EXPECT_EQ(kept.BaseFireRate(), 2.0f);
}

TEST_F(BoostEffects, HeavyWeaponsTwiceMultipliesTheBulletDamageByTheSquare) {
    BulletWeapon& gun = Gun(1);
    HeavyWeapons& heavy = Executor<HeavyWeapons>([](HeavyWeapons& h) { h._plusDamage = 2; });
    HandIn(heavy);
    HandIn(heavy);
    // Each hand-in multiplies the shared modifier instead of setting it: 2 * 2 = 4. The factor is
    // held by the battle's modifiers, not by the gun.
    EXPECT_FLOAT_EQ(modifiers().DamageMultiplierBullet(), 4);
    EXPECT_TRUE(gun.HeavyWeaponEffect()->isPlaying());
}

TEST_F(BoostEffects, AnEffectWithoutWhatItActsOnIsToldAndSkipped) {
    // Takes away the modifiers the arena made. The frame after it lets the deferred destruction
    // finish, so the effect's lookup finds none.
    eng::Destroy(modifiers().gameObject());
    Frames(1);
    // One capture serves all four hand-ins, which works because each message starts with a
    // different name. A missing battle object is logged as an error, an empty spot only as a
    // warning.
    eng::LogCapture log;
    HandIn(Executor<NeedForSpeed>([](NeedForSpeed& n) { n._plusSpeed = 2; }));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NeedForSpeed: no battle modifiers; the effect is skipped"));
    // No resource spawner in this battle: the construct makes nothing.
    HandIn(Executor<CreateCar>([](CreateCar&) {}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "CreateCar: no resource spawner; the item is not made"));
    HandIn(Executor<HellRider>([](HellRider&) {}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "HellRider: no car keeper; no rider is sent"));
    // A prepared spot with nothing to show.
    GameObject::Create("Spot")->SetTag("Wall");
    HandIn(Executor<FireWall>([](FireWall&) {}));
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Warning, "PreparedObjectsExecutor: Spot (tagged Wall) has no child to show"));
}

TEST_F(BoostEffects, DinnerTimeHealsEveryPlayerHealthUpToItsFullHealth) {
    std::vector<PlayerHealth*> healths;
    // Two different full healths show both ends of the healing: 60 is more than the 30 the first
    // lost, so it stops at 100, but less than the 100 the second lost, so it counts in full.
    for (float full : {100.0f, 300.0f})
        healths.push_back(
            GameObject::Create("Player")->AddComponent<PlayerHealth>([&](PlayerHealth& h) { h._startHealth = full; }));
    Frames(1);
    healths[0]->GetDamage(30);
    healths[1]->GetDamage(100);
    // Read back after the hits, so the second check rests on the health really left, not on an
    // assumed loss.
    const float before[] = {healths[0]->CurrentHealth(), healths[1]->CurrentHealth()};
    HandIn(Executor<DinnerTime>([](DinnerTime& d) { d._heal = 60; }));
    EXPECT_EQ(healths[0]->CurrentHealth(), 100);
    EXPECT_EQ(healths[1]->CurrentHealth(), before[1] + 60);
    // Guards the first check: a player that had lost nothing would stand at 100 without any
    // healing.
    EXPECT_LT(before[0], 100);
}

// Fixture for a trail on its own, without a car. Its templates build empty objects named "Oil" and
// "Fire", while the emitter is called "OilObject", so counting by exact name counts pieces alone.
class Trail : public EffectArena {
protected:
    Trail() : oil_("Oil", [](GameObject&) {}), fire_("Fire", [](GameObject&) {}) {}
    OilyStepsTrail& Emitter(bool shown) {
        GameObject* g = GameObject::Create("OilObject");
        // Set before the trail component is added, so a hidden emitter isn't active for even a
        // moment with a trail on it.
        g->SetActive(shown);
        return *g->AddComponent<OilyStepsTrail>([&](OilyStepsTrail& t) {
            t.trailTemplate = &oil_;
            t.fireTrailTemplate = &fire_;
            t.spawnInterval = 0.2f;
            t.trailLifetime = 3;
        });
    }
    eng::Template oil_, fire_;
};

TEST_F(Trail, FramesOfFifteenHundredthsDropAPieceEverySecondFrame) {
    Emitter(true);
    std::vector<int> counts;
    for (int frame = 1; frame <= 6; ++frame) {
        engine().Step(0.15f);
        counts.push_back(Count("Oil"));
    }
    // One frame gives 0.15, short of the 0.2 interval; two give 0.3 and drop a piece. The timer
    // then starts again from zero: carrying over the extra 0.1 would reach 0.25 on the third frame
    // and drop a piece there.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2, 2, 3}));
}

TEST_F(Trail, APieceGoesAfterItsLifetime) {
    Emitter(true);
    engine().StepSeconds(0.25f);
    ASSERT_EQ(Count("Oil"), 1);
    // Now at 3.15 seconds. The first piece came at about 0.2 and lives 3 seconds, so it is still
    // there. About 15 intervals have passed, and the bound of 10 leaves room for frame rounding.
    engine().StepSeconds(2.9f);
    EXPECT_GE(Count("Oil"), 10);
    const int before = Count("Oil");
    // Now at 3.4 seconds, past the end of the first piece's life, so the count may no longer grow.
    engine().StepSeconds(0.25f);
    EXPECT_LE(Count("Oil"), before) << "the oldest pieces go as new ones come";
}

TEST_F(Trail, FireToldBeforeTheTrailIsShownBurnsFromTheFirstPiece) {
    OilyStepsTrail& trail = Emitter(false);
    // Called on a hidden object, so the choice of fire has to be kept until the trail is shown.
    trail.SetFireTemplate();
    // Five intervals long, so a count of zero shows that hiding stops the dropping, not that too
    // little time has passed.
    engine().StepSeconds(1);
    EXPECT_EQ(Count("Fire") + Count("Oil"), 0) << "no trail while the oil object is hidden";
    trail.gameObject()->SetActive(true);
    engine().StepSeconds(1);
    EXPECT_GT(Count("Fire"), 0);
    EXPECT_EQ(Count("Oil"), 0);
}

TEST_F(Trail, WithoutAFirePieceTheTrailStaysOilAndSaysSo) {
    OilyStepsTrail& trail = Emitter(true);
    // Removed after setup, so the switch to fire has nothing to switch to and must leave the oil
    // template in use.
    trail.fireTrailTemplate = nullptr;
    eng::LogCapture log;
    trail.SetFireTemplate();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "OilyStepsTrail: no fire trail piece; the trail stays oil"));
    engine().StepSeconds(0.5f);
    EXPECT_GT(Count("Oil"), 0);
}

} // namespace
