/*
 * Turns each shot of the Weapon cycle into a burst of fire. Shoot keeps the stream playing, shows
 * the damage volume and burns whoever it holds, while NoTargetInRange puts both out.
 */
#include "game/Gameplay/Guns/FlameTrow.h"

#include <nlohmann/json.hpp>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Gameplay/Guns/FlameTrigger.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"

float FlameTrow::FireRate() const {
    const DamageUpgradeManager* m = Modifiers();
    return _firerate * (m ? m->FireRateMultiplier() : 1.0f);
}

void FlameTrow::FireRate(float value) {
    _firerate = value;
}

void FlameTrow::SetFireRate(float minusFireRate) {
    // Subtracts, unlike FireRate(float): 0.3 less 0.1 leaves 0.2 seconds.
    _firerate -= minusFireRate;
}

bool FlameTrow::IsBurning() const {
    const FlameTrigger* volume = _flameCollider.Get();
    return volume && volume->gameObject()->activeSelf();
}

void FlameTrow::Shoot() {
    eng::ParticleEffect* flame = _flameParticle.Get();
    // A stream already playing is left alone, so successive bursts do not restart it.
    if (flame && !flame->isPlaying()) flame->Play();
    if (FlameTrigger* volume = _flameCollider.Get()) {
        volume->gameObject()->SetActive(true);
        // The same damage factor as bullets.
        volume->SetDamageToEnemies(_dmg * DamageFactor());
    } else {
        eng::Log::Error("FlameTrow " + gameObject()->name() + ": no flame volume; the flame burns nobody");
    }
    DelayBetweenShoots();
}

void FlameTrow::NoTargetInRange() {
    // The reference may still hold a dead enemy; clearing it stops OnUpdate from turning the gun
    // towards it.
    _lastTarget.Reset();
    if (eng::ParticleEffect* flame = _flameParticle.Get()) flame->Stop();
    if (FlameTrigger* volume = _flameCollider.Get()) volume->gameObject()->SetActive(false);
}

void FlameTrow::DumpState(nlohmann::json& self) const {
    // Comes first because the base assigns the whole object, which would drop a key added earlier.
    Weapon::DumpState(self);
    self["burning"] = IsBurning();
}
