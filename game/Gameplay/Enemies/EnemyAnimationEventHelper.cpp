/*
 * Subscribes to the animator on its own object and passes one named clip event to the linked
 * attacker as a blow. With no animator there, nothing is subscribed.
 */
#include "game/Gameplay/Enemies/EnemyAnimationEventHelper.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/Gameplay/Enemies/EnemyAttacker.h"

void EnemyAnimationEventHelper::OnActivate() {
    if (eng::Animator* animator = GetComponent<eng::Animator>())
        ListenWhileActive(animator->OnAnimationEvent, &EnemyAnimationEventHelper::OnAnimationEvent);
}

void EnemyAnimationEventHelper::OnAnimationEvent(const std::string& name) {
    // Events with another name are ignored, so a clip may raise others without dealing damage.
    if (name == kAttackEvent) OnAttack();
}

void EnemyAnimationEventHelper::OnAttack() {
    if (EnemyAttacker* attacker = _enemyAttacker.Get())
        attacker->AttackFromAnimCallback();
    else
        eng::Log::Error("EnemyAnimationEventHelper: no attacker to relay the attack to");
}
