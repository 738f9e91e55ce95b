/*
 * Adds one gun of the executor's fixed index to the player's base, or does nothing when there is
 * no base.
 */
#include "game/Contracts/Base/DeployWeaponExecutor.h"

#include "game/Gameplay/Guns/PlayerBaseManager.h"

void DeployWeaponExecutor::OnExecuted() {
    if (PlayerBaseManager* base = PlayerBaseManager::Instance()) base->SpawnNeWeapon(gunIndex_);
}
