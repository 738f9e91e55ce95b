#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EnemyAnimationController;
class EnemyHealth;
class PlayerHealth;

// A unit's attacks on the player's base: the first lands as the unit touches the base's trigger,
// the next every `_attackRate` seconds while the contact lasts. Leaving the trigger or dying
// stops them; touching it again attacks at once.
class EnemyAttacker : public eng::Component {
public:
    void SetParams(float dmg, float attackRate);
    // The base the unit was sent to; it is attacked when the base's trigger carries no health of
    // its own.
    void SetPlayerBase(PlayerHealth* playerHealth);
    // Deals one attack and starts the pause before the next.
    void AttackFromAnimCallback();

    // True while the next attack may start at once.
    bool IsCanAttack() const { return _isCanAttack; }
    PlayerHealth* TargetToAttack() const;

    // Template fields.
    float _dmg = 5;
    float _attackRate = 1;
    eng::Ref<EnemyHealth> _enemyHealth;
    eng::Ref<EnemyAnimationController> _enemyAnimatorController;

    void OnTriggerBegin(eng::Collider& other) override;
    void OnTriggerEnd(eng::Collider& other) override;

protected:
    void OnActivate() override;

private:
    static bool IsBaseTrigger(const eng::Collider& other);
    bool IsDead() const;
    void Attack();
    void Die();
    eng::Routine DelayBetweenAttack();

    eng::Ref<PlayerHealth> _targetToAttack;
    bool _isCanAttack = false;
    eng::RoutineHandle _delayBetweenAttack;
};
