/*
 * Scales the shot delay of each gun found at the hand-in, and a timed routine later restores the
 * remembered delays.
 */
#include "game/Contracts/Spells/RoadRage.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "game/Gameplay/Guns/Weapon.h"

void RoadRage::OnExecuted() {
    for (Weapon* gun : eng::Engine::Get().FindAll<Weapon>()) {
        if (eng::ParticleEffect* effect = gun->RoadRageEffect()) effect->Play();
        _originalFireRate.Remember(*gun, gun->BaseFireRate());
        // Remember must come first: with a delay of 1 and a factor of 0.5, reading it afterwards
        // would store 0.5.
        gun->SetFireRate(gun->BaseFireRate() * _minusFireRate);
    }
    StartRoutine(RestoreAfter(_duration));
}

eng::Routine RoadRage::RestoreAfter(float seconds) {
    co_await eng::WaitSeconds{seconds};
    _originalFireRate.RestoreEach([](Weapon& gun, float delay) {
        if (eng::ParticleEffect* effect = gun.RoadRageEffect()) effect->Stop();
        gun.SetFireRate(delay);
    });
}
