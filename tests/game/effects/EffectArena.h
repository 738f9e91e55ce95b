#pragma once
#include <deque>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vec3.h"
#include "game/Contracts/TaskRequirement.h"
#include "tests/support/EngineFixture.h"

namespace eng {
class NavMeshAgent;
}
class DamageUpgradeManager;
class EnemyHealth;

// A walkable field with the battle's modifiers, walkers that stand still where they are put,
// and contracts without items whose executors are made for the test: handing one in runs its
// effect at once, through the same completion the contract button raises.
class EffectArena : public EngineFixture {
protected:
    EffectArena();
    ~EffectArena() override;

    // An executor of kind T for a new contract, at `at`, its fields set by `init`.
    template <class T, class Init>
    T& Executor(Init init, eng::Vec3 at = {}) {
        TaskRequirement& task = tasks_.emplace_back();
        task.name = task.taskName = "Effect " + std::to_string(tasks_.size());
        eng::GameObject* on = eng::GameObject::Create("Executor");
        on->transform().SetPosition(at);
        return *on->AddComponent<T>([&](T& e) {
            e._requirement = &task;
            init(e);
        });
    }
    // Hands in the executor's contract.
    void HandIn(const class TaskExecutorBase& executor);

    // An enemy walker (layer "Enemy") of navigation speed `speed`, held in place.
    eng::NavMeshAgent& Walker(eng::Vec3 at, float speed, float health = 100);
    // A trigger box of `size` at `at`; returns its object.
    eng::GameObject& Area(eng::Vec3 at, eng::Vec3 size = {2, 2, 2});
    // Moves the object and lets a physics step see it there.
    void Put(eng::GameObject& object, eng::Vec3 at);

    // Objects named `name` in the scene now (destroyed ones not counted).
    int Count(const std::string& name) const;
    DamageUpgradeManager& modifiers() { return *modifiers_; }

private:
    DamageUpgradeManager* modifiers_ = nullptr;
    std::deque<TaskRequirement> tasks_;
};
