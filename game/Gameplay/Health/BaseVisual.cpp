/*
 * Switches a building's fires and stages in answer to its health events. OnActivate subscribes to
 * the pool that the subclass supplies, and the handlers stay connected only while the component is
 * active.
 */
#include "game/Gameplay/Health/BaseVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/Gameplay/Health/HealthPool.h"

void BaseVisual::OnActivate() {
    HealthPool* health = Health();
    if (!health) {
        eng::Log::Error(TypeName() + ": no base health to show");
        return;
    }
    ListenWhileActive(health->OnDie, &BaseVisual::Die);
    ListenWhileActive(health->OnDamagePercent, &BaseVisual::CheckDamage);
}

void BaseVisual::CheckDamage(float percent) {
    // With the threshold at 0.3, a report of 0.25 lights the fires and 0.5 changes nothing.
    if (percent <= _damagePercentToShowFire) SetFires(true);
}

void BaseVisual::Die() {
    if (_destroyParticle) {
        // Without an intact stage the blast appears at this object's own position.
        eng::Vec3 at = _activeStage ? _activeStage->transform().position() : transform().position();
        _destroyParticle->Instantiate(at, eng::Quat::Identity());
    }
    if (_activeStage) _activeStage->SetActive(false);
    SetFires(false);
    if (_dieStage) _dieStage->SetActive(true);
}

void BaseVisual::SetFires(bool shown) {
    for (const auto& fire : _fires)
        if (fire) fire->SetActive(shown);
}
