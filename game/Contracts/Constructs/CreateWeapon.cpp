/*
 * Forwards the contract and the starting position to the spawner's routine for weapons.
 */
#include "game/Contracts/Constructs/CreateWeapon.h"

#include "game/Gameplay/Flow/ResourceSpawner.h"

void CreateWeapon::Spawn(ResourceSpawner& to, const TaskRequirement& task, eng::Vec3 at) {
    to.SpawnWeaponByTask(task, at);
}
