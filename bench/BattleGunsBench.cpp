// The battle's own code under load: 1000 enemies standing in the ranges of 30 guns on towers,
// the guns choosing targets, turning and firing the real bullets of the gun templates, the
// bullets hitting, blasting and being removed.
//   BM_BattleGuns   engine frame with the guns, their bullets and the enemies' healths
//   BM_BattleFloor  the same colliders and ranges with no game code, and as many plain bullets
//                   kept in flight as the guns keep in the air: what the engine costs by itself
#include <benchmark/benchmark.h>

#include <vector>

#include "content/Templates/WeaponTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Gameplay/Guns/Bullet.h"
#include "game/Gameplay/Guns/Weapon.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kSteps = 300, kWarmUp = 120, kEnemies = 1000, kGuns = 30;
constexpr float kBulletSpeed = 30;
// The bullet guns, in turn: minigun, mortar, turret.
const int kGunIndexes[] = {0, 2, 3};

void Field() {
    const int ground = eng::Layers::NameToLayer("Ground"), enemy = eng::Layers::NameToLayer("Enemy");
    eng::PhysicsWorld::Get().SetLayerCollision(ground, enemy, false);
    content::WeaponTemplates::KeepBulletsOffPlayerSide();
    eng::GameObject* g = eng::GameObject::Create("Ground");
    g->SetLayer(ground);
    g->transform().SetPosition({0, -0.5f, 0});
    g->AddComponent<eng::BoxCollider>([](eng::BoxCollider& b) { b.SetSize({80, 1, 80}); });
}

// A 32 x 32 block of enemies one unit apart, centred on the origin.
eng::Vec3 EnemyAt(int i) {
    return {-15.5f + static_cast<float>(i % 32), 0, -15.5f + static_cast<float>(i / 32)};
}

// Six by five towers six units apart over the block: every enemy is in the range of a few.
eng::Vec3 GunAt(int i) {
    return {-15.0f + 6.0f * static_cast<float>(i % 6), 3, -12.0f + 6.0f * static_cast<float>(i / 6)};
}

eng::GameObject* Enemy(int i) {
    eng::GameObject* e = eng::GameObject::Create("Zombie");
    e->SetLayer(eng::Layers::NameToLayer("Enemy"));
    e->transform().SetPosition(EnemyAt(i));
    e->AddComponent<eng::SphereCollider>([](eng::SphereCollider& s) {
        s.SetRadius(0.4f);
        s.SetCenter({0, 0.5f, 0});
    });
    return e;
}

void BuildBattle() {
    eng::GameObject::Create("DamageUpgradeManager")->AddComponent<DamageUpgradeManager>();
    Field();
    // Enough health to stand through the run, so the load stays the same.
    for (int i = 0; i < kEnemies; ++i)
        Enemy(i)->AddComponent<EnemyHealth>([](EnemyHealth& h) { h._startHealth = 1e9f; });
    for (int i = 0; i < kGuns; ++i) {
        const eng::Template* gun = content::WeaponTemplates::For(kGunIndexes[i % 3]);
        gun->Instantiate(GunAt(i), eng::Quat::Identity())->GetComponent<Weapon>()->Activate();
    }
}

int BulletsInFlight(eng::Engine& engine) {
    return static_cast<int>(engine.FindAll<Bullet>().size());
}

void BM_BattleGuns(benchmark::State& state) {
    eng::Log::SetEcho(eng::LogEcho::None);
    eng::Engine engine;
    BuildBattle();
    engine.StepFrames(kWarmUp, kDt);
    long bullets = 0;
    for (auto _ : state) {
        engine.Step(kDt);
        bullets += BulletsInFlight(engine);
    }
    int inRange = 0;
    for (Weapon* w : engine.FindAll<Weapon>()) inRange += static_cast<int>(w->Enemies().size());
    state.counters["bullets_in_flight"] = static_cast<double>(bullets) / kSteps;
    state.counters["in_range"] = inRange;
}

// The guns' average bullets in flight, measured once on a battle of its own.
int GunsBulletsInFlight() {
    eng::Engine engine;
    BuildBattle();
    engine.StepFrames(kWarmUp, kDt);
    long bullets = 0;
    for (int i = 0; i < kSteps; ++i) {
        engine.Step(kDt);
        bullets += BulletsInFlight(engine);
    }
    return static_cast<int>((bullets + kSteps / 2) / kSteps);
}

// Plain bullets going down and across the block, sent off again from their tower when they
// reach the ground or have been stopped by an enemy.
struct Drop final : eng::Component {
    eng::Vec3 start;
    void OnUpdate() override {
        eng::Rigidbody* body = GetComponent<eng::Rigidbody>();
        if (transform().position().y > 0.3f && body->velocity().Length() > kBulletSpeed / 2) return;
        transform().SetPosition(start);
        body->SetVelocity(Launch());
    }
    static eng::Vec3 Launch() { return eng::Vec3{0.3f, -1, 0.2f}.Normalized() * kBulletSpeed; }
};

void BuildFloor(int bullets) {
    Field();
    for (int i = 0; i < kEnemies; ++i) Enemy(i);
    for (int i = 0; i < kGuns; ++i) {
        eng::GameObject* g = eng::GameObject::Create("Range");
        g->SetLayer(eng::Layers::NameToLayer("Player"));
        g->transform().SetPosition(GunAt(i));
        g->AddComponent<eng::SphereCollider>([](eng::SphereCollider& s) {
            s.SetTrigger(true);
            s.SetRadius(10);
        });
    }
    for (int i = 0; i < bullets; ++i) {
        eng::GameObject* b = eng::GameObject::Create("Bullet");
        b->SetLayer(eng::Layers::NameToLayer("Bullet"));
        const eng::Vec3 at = GunAt(i % kGuns) + eng::Vec3{0, 0.5f + 0.3f * static_cast<float>(i / kGuns), 0};
        b->transform().SetPosition(at);
        b->AddComponent<eng::SphereCollider>([](eng::SphereCollider& s) { s.SetRadius(0.2f); });
        b->AddComponent<eng::Rigidbody>([&](eng::Rigidbody& r) {
            r.SetUseGravity(false);
            r.SetVelocity(Drop::Launch());
        });
        b->AddComponent<Drop>([&](Drop& d) { d.start = at; });
    }
}

void BM_BattleFloor(benchmark::State& state) {
    eng::Log::SetEcho(eng::LogEcho::None);
    const int bullets = GunsBulletsInFlight();
    eng::Engine engine;
    BuildFloor(bullets);
    engine.StepFrames(kWarmUp, kDt);
    for (auto _ : state) engine.Step(kDt);
    state.counters["bullets_in_flight"] = bullets;
}

} // namespace

BENCHMARK(BM_BattleGuns)->Iterations(kSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFloor)->Iterations(kSteps)->Unit(benchmark::kMillisecond);
