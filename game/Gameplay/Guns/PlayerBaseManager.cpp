/*
 * Passes deploy requests and free-slot questions to the base's gun spawner, and registers itself
 * at creation as the scene's keeper. Without a spawner a request is only logged, and HasFreeSlot
 * answers false, the same as for a full base.
 */
#include "game/Gameplay/Guns/PlayerBaseManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Gameplay/Guns/PlayerBaseGunSpawner.h"

void PlayerBaseManager::OnCreate() {
    RegisterKeeper(this);
}

void PlayerBaseManager::SpawnNeWeapon(int index) {
    PlayerBaseGunSpawner* spawner = _playerBaseGunSpawner.Get();
    if (!spawner) {
        eng::Log::Warning("PlayerBaseManager: no gun spawner on the base; gun " + std::to_string(index) +
                          " is not deployed");
        return;
    }
    spawner->SpawnWeaponWithIndex(index);
}

bool PlayerBaseManager::HasFreeSlot() const {
    const PlayerBaseGunSpawner* spawner = _playerBaseGunSpawner.Get();
    return spawner && spawner->FreeSlots() > 0;
}
