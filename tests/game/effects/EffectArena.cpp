/*
 * Provides the small battlefield the effect tests run on: a flat ground, the battle's modifiers
 * and helpers that add walkers and trigger areas. A test sets up its objects, hands in an
 * executor's contract or moves something with Put, which also runs frames, and then reads speeds,
 * healths or counts. The engine's object list is the shared state, filled by the constructor and
 * the tests and emptied by the destructor.
 */
#include "tests/game/effects/EffectArena.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/Contracts/TaskExecutorBase.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"

EffectArena::EffectArena() {
    eng::GameObject* ground = eng::GameObject::Create("Ground");
    // The slab is 1 high, so its centre at -0.5 puts the walking surface at y = 0.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<eng::NavSurface>([](eng::NavSurface& s) { s.SetSize({60, 1, 60}); });
    modifiers_ = eng::GameObject::Create("DamageUpgradeManager")->AddComponent<DamageUpgradeManager>();
    Frames(1);
}

EffectArena::~EffectArena() {
    // The executors let go of their contracts before the contracts go.
    engine().DestroyAllNow();
}

void EffectArena::HandIn(const TaskExecutorBase& executor) {
    // Completes the contract directly with an empty callback, so the effect runs without a player
    // delivering anything.
    executor.Requirement()->Completed(nullptr, [] {});
}

eng::NavMeshAgent& EffectArena::Walker(eng::Vec3 at, float speed, float health) {
    eng::GameObject* g = eng::GameObject::Create("Walker");
    g->SetLayer(eng::Layers::NameToLayer("Enemy"));
    g->transform().SetPosition(at);
    g->AddComponent<eng::SphereCollider>([](eng::SphereCollider& s) { s.SetRadius(0.5f); });
    g->AddComponent<EnemyHealth>([&](EnemyHealth& h) { h._startHealth = health; });
    auto* agent = g->AddComponent<eng::NavMeshAgent>([&](eng::NavMeshAgent& a) { a.SetSpeed(speed); });
    // Keeps the walker from moving by itself; tests place it with Put and read its speed.
    agent->Stop();
    return *agent;
}

eng::GameObject& EffectArena::Area(eng::Vec3 at, eng::Vec3 size) {
    eng::GameObject* g = eng::GameObject::Create("Area");
    g->transform().SetPosition(at);
    g->AddComponent<eng::BoxCollider>([&](eng::BoxCollider& b) {
        b.SetTrigger(true);
        b.SetSize(size);
    });
    return *g;
}

void EffectArena::Put(eng::GameObject& object, eng::Vec3 at) {
    object.transform().SetPosition(at);
    // Setting a position alone triggers nothing; the frames let the physics report entries and
    // exits.
    Frames(2);
}

int EffectArena::Count(const std::string& name) const {
    int n = 0;
    for (const auto& g : const_cast<EffectArena*>(this)->engine().objects())
        if (g && g->name() == name && !g->IsDestroyPending()) ++n;
    return n;
}
