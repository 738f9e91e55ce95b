/*
 * Keeps a unit's animation state and mirrors it in the animator's bool parameters. The state is
 * held here, not read back from the animator, so callers get the same answer with no animator
 * linked.
 */
#include "game/Gameplay/Enemies/EnemyAnimationController.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

const char* EnemyAnimationController::ParameterOf(BotAnimation state) {
    switch (state) {
    case BotAnimation::Idle: return "Idle";
    case BotAnimation::Walk: return "Walk";
    case BotAnimation::Attack: return "Attack";
    case BotAnimation::Dead: return "Dead";
    }
    // Reached only by a value outside the four states, such as a cast integer; it gives a usable
    // name instead of running off the end of the function.
    return "Idle";
}

void EnemyAnimationController::OnFirstFrame() {
    // The state is still kept, so the unit behaves the same, only without moving its model.
    if (!_animator) eng::Log::Warning("EnemyAnimationController: no animator on " + gameObject()->name());
}

void EnemyAnimationController::PlayAnimation(BotAnimation animationType) {
    eng::Animator* animator = _animator.Get();
    // The old parameter must be cleared first: when the state is unchanged both calls name the
    // same parameter, and the reverse order would leave it false.
    if (animator) animator->SetBool(ParameterOf(_currentState), false);
    _currentState = animationType;
    if (animator) animator->SetBool(ParameterOf(_currentState), true);
}

void EnemyAnimationController::DumpState(nlohmann::json& self) const {
    self["state"] = ParameterOf(_currentState);
}
