/*
 * Strikes the player's base repeatedly while the unit touches its trigger. Contact sets
 * _isCanAttack and calls Attack, which uses up that permission, deals the damage and starts a
 * pause; the end of the pause grants permission and calls Attack again. Leaving the trigger or
 * dying stops the pause and so breaks the loop.
 */
#include "game/Gameplay/Enemies/EnemyAttacker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/Gameplay/Cars/PlayerBase.h"
#include "game/Gameplay/Enemies/EnemyAnimationController.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "game/Gameplay/Health/PlayerHealth.h"

void EnemyAttacker::OnActivate() {
    if (EnemyHealth* health = _enemyHealth.Get()) ListenWhileActive(health->OnDie, &EnemyAttacker::Die);
}

void EnemyAttacker::SetParams(float dmg, float attackRate) {
    _dmg = dmg;
    _attackRate = attackRate;
}

void EnemyAttacker::SetPlayerBase(PlayerHealth* playerHealth) {
    _targetToAttack = playerHealth;
}

PlayerHealth* EnemyAttacker::TargetToAttack() const {
    return _targetToAttack.Get();
}

bool EnemyAttacker::IsBaseTrigger(const eng::Collider& other) {
    return other.GetComponent<PlayerBase>() != nullptr;
}

bool EnemyAttacker::IsDead() const {
    const EnemyHealth* health = _enemyHealth.Get();
    return health && health->IsDie();
}

void EnemyAttacker::OnTriggerBegin(eng::Collider& other) {
    // A fallen unit lying in the trigger does not attack.
    if (!IsBaseTrigger(other) || IsDead()) return;
    // Health found on the trigger replaces the target given by SetPlayerBase, and the replacement
    // stays after the contact ends.
    if (PlayerHealth* own = other.GetComponent<PlayerHealth>()) _targetToAttack = own;
    if (!_targetToAttack) {
        eng::Log::Error("EnemyAttacker: the base's trigger has no PlayerHealth and " + gameObject()->name() +
                        " was sent to no base; it does not attack");
        return;
    }
    _isCanAttack = true;
    Attack();
}

void EnemyAttacker::OnTriggerEnd(eng::Collider& other) {
    if (!IsBaseTrigger(other)) return;
    _isCanAttack = false;
    StopAllRoutines();
    _delayBetweenAttack = {};
}

void EnemyAttacker::Attack() {
    if (!_isCanAttack) return;
    // Used up before the blow, so one permission gives one attack; only a new contact or the end
    // of the pause grants another.
    _isCanAttack = false;
    if (EnemyAnimationController* animation = _enemyAnimatorController.Get())
        animation->PlayAnimation(BotAnimation::Attack);
    AttackFromAnimCallback();
}

void EnemyAttacker::AttackFromAnimCallback() {
    if (PlayerHealth* target = _targetToAttack.Get())
        target->GetDamage(_dmg);
    else
        eng::Log::Error("EnemyAttacker: " + gameObject()->name() + " has nothing to attack");
    // A blow that comes during a pause restarts it, which keeps a single chain of attacks running
    // instead of two side by side.
    if (_delayBetweenAttack) StopRoutine(_delayBetweenAttack);
    _delayBetweenAttack = StartRoutine(DelayBetweenAttack());
}

// With a damage of 5 and a rate of 1, blows land at contact and about 1 and 2 seconds later, 15 in
// all. The handle must be cleared before Attack, which would otherwise stop the very routine it is
// called from. The rate is read as the pause starts, so a change through SetParams counts from the
// next pause.
eng::Routine EnemyAttacker::DelayBetweenAttack() {
    co_await eng::WaitSeconds{_attackRate};
    // Over: the next attack starts a pause of its own.
    _delayBetweenAttack = {};
    _isCanAttack = true;
    Attack();
}

// The body stays in the scene for Enemy::kRemoveDelay, time enough for a short pause to run out
// and strike again if it were left running.
void EnemyAttacker::Die() {
    StopAllRoutines();
    _delayBetweenAttack = {};
    _isCanAttack = false;
}
