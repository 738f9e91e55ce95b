#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class NavMeshAgent;
class Template;
} // namespace eng

class EnemyAnimationController;
class EnemyAttacker;
class EnemyBumpAttack;
class EnemyHealth;
class PlayerHealth;
struct EnemyWaveParam;

// A walking enemy released by an enemy base: it walks to the player's base on its navigation
// agent, attacks it there (EnemyAttacker), hurts cars it runs into (EnemyBumpAttack), may drop
// food onto the board when it is hit, and dies with an effect, removed a second later.
class Enemy : public eng::Component {
public:
    // Units made since the run began, across levels; it never goes down.
    static int32_t count();

    // Sets off for where the target stands now (the destination is not followed later) and
    // makes it the attacker's target.
    void SetTarget(PlayerHealth* target);
    // One wave entry's values: priority, speed, health, drop chance and both damages.
    void SetParams(const EnemyWaveParam& param);

    bool IsDie() const { return _isDie; }
    float ChanceToDrop() const { return _chanceToDropMergePart; }
    PlayerHealth* Target() const;

    // How long a dead unit lies before it is removed.
    static constexpr float kRemoveDelay = 1;

    // Template fields.
    eng::Ref<eng::NavMeshAgent> _agent;
    eng::Ref<EnemyHealth> _enemyHealth;
    float _chanceToDropMergePart = 0;
    const eng::Template* _dieParticle = nullptr;
    eng::Ref<EnemyBumpAttack> _enemyBumpAttacker;
    eng::Ref<EnemyAttacker> _enemyAttacker;
    eng::Ref<EnemyAnimationController> _enemyAnimationController;
    // A sure-footed unit: slowing areas (barbed wire, oil) do not hold it; only damage stops it.
    bool _ignoresSlowing = false;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnUpdate() override;

private:
    void CheckSpawnMergePart(float dmg);
    void Die();
    eng::Routine RemoveLater();

    eng::Ref<PlayerHealth> _playerHealth;
    bool _isDie = false;
    eng::RoutineHandle _dieRoutine;
};
