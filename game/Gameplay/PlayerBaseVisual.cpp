#include "game/Gameplay/PlayerBaseVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/Gameplay/PlayerHealth.h"

void PlayerBaseVisual::OnActivate() {
    PlayerHealth* health = _playerHealth.Get();
    if (!health) {
        eng::Log::Error("PlayerBaseVisual: no base health to show");
        return;
    }
    health->OnDie.Add(this, &PlayerBaseVisual::Die);
    health->OnDamagePercent.Add(this, &PlayerBaseVisual::CheckDamage);
}

void PlayerBaseVisual::OnDeactivate() {
    if (PlayerHealth* health = _playerHealth.Get()) {
        health->OnDie.Remove(this, &PlayerBaseVisual::Die);
        health->OnDamagePercent.Remove(this, &PlayerBaseVisual::CheckDamage);
    }
}

void PlayerBaseVisual::CheckDamage(float percent) {
    if (percent <= _damagePercentToShowFire) SetFires(true);
}

void PlayerBaseVisual::Die() {
    if (_destroyParticle) {
        eng::Vec3 at = _activeStage ? _activeStage->transform().position() : transform().position();
        _destroyParticle->Instantiate(at, eng::Quat::Identity());
    }
    if (_activeStage) _activeStage->SetActive(false);
    SetFires(false);
    if (_dieStage) _dieStage->SetActive(true);
}

void PlayerBaseVisual::SetFires(bool shown) {
    for (const auto& fire : _fires)
        if (fire) fire->SetActive(shown);
}
