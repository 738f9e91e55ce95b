// The contracts that reach the cars and their route: trails, rush hour and the hell riders.
#include <gtest/gtest.h>

#include <deque>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "game/Contracts/Cars/HellSteps.h"
#include "game/Contracts/Cars/NeedForSpeed.h"
#include "game/Contracts/Cars/OilySteps.h"
#include "game/Contracts/Objects/HellRiderProjectile.h"
#include "game/Contracts/Objects/OilyStepsTrail.h"
#include "game/Contracts/Spells/HellRider.h"
#include "game/Contracts/Spells/RushHour.h"
#include "game/Gameplay/Cars/Car.h"
#include "game/Gameplay/Cars/CarManager.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "tests/game/effects/EffectArena.h"

using eng::GameObject;
using eng::Vec3;

namespace {

// Fixture with a car manager, a built nav mesh and templates for cars and riders. The templates
// are members because the cars' trails and the HellRider executors keep their addresses.
class CarEffects : public EffectArena {
protected:
    CarEffects()
        : oil_("OilPiece", [](GameObject&) {}), fire_("FirePiece", [](GameObject&) {}),
          car_("Car", [this](GameObject& root) { BuildCar(root); }), rider_("Rider", [](GameObject& root) {
              root.SetLayer(eng::Layers::NameToLayer("Player"));
              root.AddComponent<eng::SphereCollider>([](eng::SphereCollider& s) {
                  s.SetTrigger(true);
                  // Wider than the room agents keep between them, so it reaches what it passes.
                  s.SetRadius(1.2f);
              });
              // Made before the projectile, whose setup stores its pointer. With an acceleration
              // of 60 it reaches the speed of 8 in about 0.13 seconds, so run times can be
              // estimated as distance over 8.
              auto* agent = root.AddComponent<eng::NavMeshAgent>([](eng::NavMeshAgent& a) { a.SetAcceleration(60); });
              root.AddComponent<HellRiderProjectile>([&](HellRiderProjectile& p) {
                  p._damage = 40;
                  p._speed = 8;
                  p._agent = agent;
              });
          }) {
        cars = GameObject::Create("CarManager")->AddComponent<CarManager>();
        // Must come after the ground, which the base constructor has already laid, and before a
        // car or rider needs to find its way.
        eng::NavMesh::Get().Build();
    }

    // The speed is set through the car and not on the agent, so the battle's factor is applied to
    // what the agent gets.
    Car& MakeCar(Vec3 at, float speed) {
        Car* car = car_.Instantiate(at, eng::Quat::Identity())->GetComponent<Car>();
        car->SetSpeed(speed);
        return *car;
    }
    // Hands the manager a route without needing a car to drive it; the riders take theirs from
    // there.
    void Route(std::vector<Vec3> points) {
        cars->SetPathForCar(std::make_shared<std::vector<Vec3>>(std::move(points)));
    }
    HellRider& Riders(int count, float delay) {
        return Executor<HellRider>([&](HellRider& h) {
            h._projectileTemplate = &rider_;
            h._projectileCount = count;
            h._spawnDelay = delay;
        });
    }
    // The speed the agent really runs at, with the battle's factor in it. Car::Speed() leaves that
    // factor out, so tests compare the two.
    static float AgentSpeed(const Car& car) { return car._agent.Get()->speed(); }

    CarManager* cars = nullptr;

private:
    // Builds the smallest car the contracts can act on. The Car component comes last because its
    // setup stores pointers to the agent, oil object, glow and health made before it.
    void BuildCar(GameObject& root) {
        root.SetLayer(eng::Layers::NameToLayer("Player"));
        auto* agent = root.AddComponent<eng::NavMeshAgent>();
        // Keeps the car where it was placed; the tests read its speed and don't need it to drive.
        agent->Stop();
        // Named "Oil" while the pieces are "OilPiece", so the holder isn't counted as part of its
        // own trail.
        GameObject* oil = GameObject::Create("Oil", &root);
        oil->AddComponent<OilyStepsTrail>([&](OilyStepsTrail& t) {
            t.trailTemplate = &oil_;
            t.fireTrailTemplate = &fire_;
        });
        // Hidden until OilySteps shows it, and a hidden trail drops nothing.
        oil->SetActive(false);
        GameObject* glow = GameObject::Create("RushGlow", &root);
        auto* effect = glow->AddComponent<eng::ParticleEffect>([](eng::ParticleEffect& p) {
            eng::ParticleSettings s;
            s.playOnAwake = false;
            s.looping = true;
            p.SetSettings(s);
        });
        auto* health = root.AddComponent<PlayerHealth>([](PlayerHealth& h) { h._playerType = PLayerType::Car; });
        root.AddComponent<Car>([&](Car& c) {
            c._agent = agent;
            c._oil = oil;
            c._rushHourEffect = effect;
            c._playerHealth = health;
        });
    }

    eng::Template oil_, fire_, car_, rider_;
};

TEST_F(CarEffects, RushHourDoublesACarsSpeedForItsDurationWithAndWithoutNeedForSpeed) {
    // The plain pass has to come first: the NeedForSpeed factor lives in the battle's modifiers,
    // outlasts the car and would still be on in a later pass.
    for (bool needForSpeed : {false, true}) {
        SCOPED_TRACE(needForSpeed);
        Car& car = MakeCar({0, 0, 0}, 4);
        if (needForSpeed) HandIn(Executor<NeedForSpeed>([](NeedForSpeed& n) { n._plusSpeed = 1.25f; }));
        const float factor = needForSpeed ? 1.25f : 1;
        ASSERT_FLOAT_EQ(AgentSpeed(car), 4 * factor);
        HandIn(Executor<RushHour>([](RushHour& r) {
            r._plusSpeed = 2;
            r._duration = 5;
        }));
        // With NeedForSpeed the agent goes from 4 * 1.25 = 5 to 10 and later back to 5; without
        // it, from 4 to 8 and back to 4.
        EXPECT_FLOAT_EQ(AgentSpeed(car), 8 * factor);
        EXPECT_TRUE(car.RushHourEffect()->isPlaying());
        // Checked at 4.9 and again at 5.1 seconds, close on either side of the duration of 5.
        engine().StepSeconds(4.9f);
        EXPECT_FLOAT_EQ(AgentSpeed(car), 8 * factor);
        engine().StepSeconds(0.2f);
        EXPECT_EQ(car.Speed(), 4.0f);
        EXPECT_FLOAT_EQ(AgentSpeed(car), 4 * factor) << "the battle's factor stays on after the rush";
        EXPECT_FALSE(car.RushHourEffect()->isPlaying());
        eng::Destroy(car.gameObject());
        Frames(1);
    }
}

TEST_F(CarEffects, ACarGoneDuringRushHourIsSkippedAtTheRestore) {
    Car& gone = MakeCar({0, 0, 0}, 4);
    Car& kept = MakeCar({4, 0, 0}, 3);
    RushHour& rush = Executor<RushHour>([](RushHour& r) {
        r._plusSpeed = 2;
        r._duration = 1;
    });
    HandIn(rush);
    // Gone before the restore is due, which must skip this car, still reach the other one and
    // forget both remembered speeds.
    eng::Destroy(gone.gameObject());
    engine().StepSeconds(1.2f);
    EXPECT_EQ(kept.Speed(), 3.0f);
    EXPECT_TRUE(rush.originalSpeeds().empty());
}

TEST_F(CarEffects, HellStepsBeforeOilyStepsShowsNoTrailUntilTheOilThenFireFromTheStart) {
    Car& car = MakeCar({0, 0, 0}, 4);
    // Handed in while the oil object is hidden: it only marks the battle as hell and picks the
    // fire piece, which shows nothing until OilySteps comes.
    HandIn(Executor<HellSteps>([](HellSteps&) {}));
    EXPECT_TRUE(modifiers().IsHell());
    engine().StepSeconds(1);
    EXPECT_EQ(Count("FirePiece") + Count("OilPiece"), 0);
    HandIn(Executor<OilySteps>([](OilySteps&) {}));
    EXPECT_TRUE(car._oil.Get()->activeSelf());
    engine().StepSeconds(1);
    // A lower bound, because BuildCar leaves the trail's interval at its default.
    EXPECT_GE(Count("FirePiece"), 4);
    EXPECT_EQ(Count("OilPiece"), 0);
}

TEST_F(CarEffects, HellRidersLeaveHalfASecondApartAndTheRunEndsAfterTheLastWait) {
    Route({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    HellRider& riders = Riders(3, 0.5f);
    std::vector<double> seen;
    HandIn(riders);
    // Counted before a frame has run, so the first rider must be sent by the hand-in call itself.
    int last = Count("Rider");
    seen.push_back(eng::Time::time());
    EXPECT_EQ(last, 1) << "the first leaves inside the hand-in";
    // Two seconds of frames, while the last rider leaves after one, so a fourth would be seen too.
    // With no enemy on the field no rider is used up, and each change in the count is a departure.
    for (int f = 0; f < 120; ++f) {
        Frames(1);
        if (const int now = Count("Rider"); now != last) {
            seen.push_back(eng::Time::time());
            last = now;
        }
    }
    ASSERT_EQ(seen.size(), 3u);
    // A wait ends on a whole frame, so it may be off by up to one; the second gap spans two waits
    // and gets two frames of tolerance.
    EXPECT_NEAR(seen[1] - seen[0], 0.5, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(seen[2] - seen[0], 1.0, 2.0 / 60 + 1e-6);
    for (HellRiderProjectile* p : engine().FindAll<HellRiderProjectile>()) EXPECT_TRUE(p->IsMoving());
}

TEST_F(CarEffects, WithoutARouteNoRiderIsSent) {
    HandIn(Riders(3, 0.1f));
    // A second, several times the delay of 0.1, so a rider that was merely late would show up.
    Frames(60);
    EXPECT_EQ(Count("Rider"), 0);
}

TEST_F(CarEffects, ARiderRunsTheRouteRoundAndOnAOnePointRouteStaysThere) {
    Route({{0, 0, 0}, {8, 0, 0}, {8, 0, 8}});
    HandIn(Riders(1, 0));
    HellRiderProjectile* rider = engine().FindFirst<HellRiderProjectile>();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->CurrentPointIndex(), 1) << "heads for the second point first";
    // Records the index only when it changes, which turns the frames into the order of the points
    // headed for.
    std::vector<int> visits = {1};
    // One round is 8 + 8 + about 11.3 units, or roughly 3.4 seconds at speed 8. Eight seconds are
    // enough to see the index return to 1.
    for (int f = 0; f < 60 * 8; ++f) {
        Frames(1);
        if (rider->CurrentPointIndex() != visits.back()) visits.push_back(rider->CurrentPointIndex());
    }
    ASSERT_GE(visits.size(), 4u);
    EXPECT_EQ((std::vector<int>(visits.begin(), visits.begin() + 4)), (std::vector<int>{1, 2, 0, 1}));
    eng::Destroy(rider->gameObject());

    Route({{5, 0, 5}});
    HandIn(Riders(1, 0));
    Frames(1);
    HellRiderProjectile* still = nullptr;
    // The first rider's destruction is only requested above, so the new one is picked out by
    // comparing pointers.
    for (HellRiderProjectile* p : engine().FindAll<HellRiderProjectile>())
        if (p != rider) still = p;
    ASSERT_NE(still, nullptr);
    engine().StepSeconds(3);
    // With one point, the next index after 0 wraps round to 0 again.
    EXPECT_EQ(still->CurrentPointIndex(), 0);
    EXPECT_LT(Vec3::Distance(still->transform().position(), {5, 0, 5}), 1.0f);
}

TEST_F(CarEffects, ARiderPassesADeadEnemyAndBurnsTheFirstLivingOne) {
    Route({{0, 0, 0}, {12, 0, 0}});
    // Stands on the line between the start and the living enemy, so the rider can't reach its
    // target without touching the corpse.
    eng::NavMeshAgent& corpse = Walker({4, 0, 0}, 0, 10);
    EnemyHealth* dead = corpse.gameObject()->GetComponent<EnemyHealth>();
    eng::NavMeshAgent& alive = Walker({8, 0, 0}, 0, 100);
    Frames(1);
    // Far more than its health of 10, so it is surely dead before the rider sets out.
    dead->GetDamage(100);
    ASSERT_TRUE(dead->IsDie());
    HandIn(Riders(1, 0));
    // The living enemy is 8 units away, about a second's run, so there is time to come back past
    // it. Exactly one hit of 40, from 100 to 60, shows that the rider ended with the first.
    engine().StepSeconds(3);
    EXPECT_EQ(alive.gameObject()->GetComponent<EnemyHealth>()->CurrentHealth(), 60);
    EXPECT_EQ(Count("Rider"), 0) << "gone with its hit";
}

} // namespace
