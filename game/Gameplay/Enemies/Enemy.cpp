/*
 * Carries one unit from its release to its removal. SetTarget and SetParams hand the target and
 * the wave's numbers on to the linked agent, health and attack parts, skipping a part that is not
 * there. After that the health's events lead: damage may drop food, and death stops the agent,
 * shows the effect and starts the wait before removal. Each frame in between, the agent's state
 * picks the walking or idle animation.
 */
#include "game/Gameplay/Enemies/Enemy.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/Gameplay/Enemies/EnemyAnimationController.h"
#include "game/Gameplay/Enemies/EnemyAttacker.h"
#include "game/Gameplay/Enemies/EnemyBumpAttack.h"
#include "game/Gameplay/Enemies/EnemyWaveParam.h"
#include "game/Gameplay/Flow/LevelTally.h"
#include "game/Gameplay/Flow/ResourceSpawner.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "game/Gameplay/Health/PlayerHealth.h"

namespace {
// The unit count belongs to the run, so it goes on growing across levels and a new run
// starts again from none.
struct EnemyCount final : eng::EngineSystem {
    int32_t made = 0;
};
} // namespace

int32_t Enemy::count() {
    return eng::Engine::Get().Service<EnemyCount>().made;
}

void Enemy::OnCreate() {
    ++eng::Engine::Get().Service<EnemyCount>().made;
}

void Enemy::OnActivate() {
    EnemyHealth* health = _enemyHealth.Get();
    if (!health) {
        eng::Log::Error("Enemy: " + gameObject()->name() + " has no health; it cannot die or drop food");
        return;
    }
    ListenWhileActive(health->OnDie, &Enemy::Die);
    // Only accepted hits roll for food: the reports of a full health at release and at the
    // health's first frame do not.
    ListenWhileActive(health->OnGetDamageValue, &Enemy::CheckSpawnMergePart);
}

// A null target changes nothing: the earlier destination and target stay as they were. Otherwise
// the same target goes to the agent as a position and to the attacker as a reference.
void Enemy::SetTarget(PlayerHealth* target) {
    if (!target) {
        eng::Log::Error("Enemy.SetTarget: no target for " + gameObject()->name() + "; it stays where it is");
        return;
    }
    if (eng::NavMeshAgent* agent = _agent.Get()) agent->SetDestination(target->transform().position());
    _playerHealth = target;
    if (EnemyAttacker* attacker = _enemyAttacker.Get()) attacker->SetPlayerBase(target);
}

void Enemy::SetParams(const EnemyWaveParam& param) {
    if (eng::NavMeshAgent* agent = _agent.Get()) {
        // The priority is the run's count at this moment, not a number stored with the unit. Units
        // set up right after they are made get rising values, and a second call after more have
        // been made would give this unit a higher one.
        agent->SetAvoidancePriority(count());
        agent->SetSpeed(param.Speed);
    }
    if (EnemyHealth* health = _enemyHealth.Get()) health->SetStartHealth(param.Health);
    _chanceToDropMergePart = param.ChanceToDrop;
    if (EnemyBumpAttack* bump = _enemyBumpAttacker.Get()) bump->SetParams(param.DamageCar);
    if (EnemyAttacker* attacker = _enemyAttacker.Get()) attacker->SetParams(param.Damage, param.AttackRate);
}

PlayerHealth* Enemy::Target() const {
    return _playerHealth.Get();
}

// The amount of damage plays no part in the roll, so a light hit and a heavy one have the same
// odds. With a chance of 0.25, a draw of 0.2 drops food and a draw of 0.3 does not.
void Enemy::CheckSpawnMergePart(float) {
    // A chance of 0 never drops, and a chance of 1 always does.
    if (_chanceToDropMergePart <= 0 || eng::Random::Value() > _chanceToDropMergePart) return;
    if (ResourceSpawner* spawner = ResourceSpawner::Instance())
        spawner->SpawnFood(transform().position());
    else
        eng::Log::Error("Enemy: the battle has no ResourceSpawner; the food drop is lost");
}

void Enemy::OnUpdate() {
    EnemyAnimationController* animation = _enemyAnimationController.Get();
    // Walk or Idle is chosen anew each frame, so without this check the attack and death
    // animations would be replaced on the next update.
    if (_isDie || !animation || animation->CurrentState() == BotAnimation::Attack) return;
    const eng::NavMeshAgent* agent = _agent.Get();
    // A unit without an agent counts as standing still and shows Idle.
    animation->PlayAnimation(agent && !agent->isStopped() ? BotAnimation::Walk : BotAnimation::Idle);
}

void Enemy::Die() {
    // Tested before the flag is set, so a repeated death report adds no second kill to the tally.
    // The rest does run again: the effect is copied once more and the removal wait starts over.
    if (!_isDie) ++LevelTally::Get().enemiesKilled;
    _isDie = true;
    if (eng::NavMeshAgent* agent = _agent.Get()) agent->Stop();
    if (_dieParticle) _dieParticle->Instantiate(transform().position(), eng::Quat::Identity());
    if (EnemyAnimationController* animation = _enemyAnimationController.Get())
        animation->PlayAnimation(BotAnimation::Dead);
    // Only one removal wait may be running, so the old one is stopped before its handle is
    // overwritten.
    if (_dieRoutine) StopRoutine(_dieRoutine);
    _dieRoutine = StartRoutine(RemoveLater());
}

eng::Routine Enemy::RemoveLater() {
    co_await eng::WaitSeconds{kRemoveDelay};
    eng::Destroy(gameObject());
}

void Enemy::DumpState(nlohmann::json& self) const {
    self = {{"isDie", _isDie}, {"chanceToDrop", _chanceToDropMergePart}};
    if (_ignoresSlowing) self["ignoresSlowing"] = true;
}
