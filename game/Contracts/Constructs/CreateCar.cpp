/*
 * Forwards the contract and the starting position to the spawner's routine for cars.
 */
#include "game/Contracts/Constructs/CreateCar.h"

#include "game/Gameplay/Flow/ResourceSpawner.h"

void CreateCar::Spawn(ResourceSpawner& to, const TaskRequirement& task, eng::Vec3 at) {
    to.SpawnCarByTask(task, at);
}
