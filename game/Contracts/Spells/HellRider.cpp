/*
 * Runs the rider spell: a hand-in first checks for a car route and a rider template, then starts a
 * routine that spawns the riders one after another.
 */
#include "game/Contracts/Spells/HellRider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/Contracts/Objects/HellRiderProjectile.h"
#include "game/Gameplay/Cars/CarManager.h"

void HellRider::OnExecuted() {
    const CarManager* cars = CarManager::Instance();
    if (!cars) {
        eng::Log::Error("HellRider: no car keeper; no rider is sent");
        return;
    }
    if (!cars->IsHasPath()) return;
    if (!_projectileTemplate) {
        eng::Log::Error("HellRider: no rider to send");
        return;
    }
    StartRoutine(Send());
}

eng::Routine HellRider::Send() {
    for (int i = 0; i < _projectileCount; ++i) {
        eng::GameObject* rider = _projectileTemplate->Instantiate(transform().position(), eng::Quat::Euler(0, 90, 0));
        if (HellRiderProjectile* projectile = rider->GetComponent<HellRiderProjectile>()) projectile->Initialize();
        // The pause also follows the last rider, so three riders with a delay of 2 keep the
        // routine alive for 6 seconds.
        co_await eng::WaitSeconds{_spawnDelay};
    }
}
