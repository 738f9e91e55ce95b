#include "game/Contracts/Spells/RoadRage.h"

#include <algorithm>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "game/Gameplay/Weapon.h"

bool RoadRage::Remembers(const Weapon& gun) const {
    return std::any_of(_originalFireRate.begin(), _originalFireRate.end(),
                       [&](const auto& entry) { return entry.first.Get() == &gun; });
}

void RoadRage::OnExecuted() {
    for (Weapon* gun : eng::Engine::Get().FindAll<Weapon>()) {
        if (eng::ParticleEffect* effect = gun->RoadRageEffect()) effect->Play();
        if (!Remembers(*gun)) _originalFireRate.emplace_back(gun, gun->BaseFireRate());
        gun->SetFireRate(gun->BaseFireRate() * _minusFireRate);
    }
    StartRoutine(RestoreAfter(_duration));
}

eng::Routine RoadRage::RestoreAfter(float seconds) {
    co_await eng::WaitSeconds{seconds};
    for (const auto& [held, delay] : _originalFireRate) {
        Weapon* gun = held.Get();
        if (!gun) continue;
        if (eng::ParticleEffect* effect = gun->RoadRageEffect()) effect->Stop();
        gun->SetFireRate(delay);
    }
    _originalFireRate.clear();
}
