/*
 * Settles which resource spawner to use, then leaves the making of the item to the derived class,
 * giving it the contract and the executor's position.
 */
#include "game/Contracts/Constructs/ConstructExecutor.h"

#include "engine/core/Log.h"
#include "game/Gameplay/Flow/ResourceSpawner.h"

void ConstructExecutor::OnExecuted() {
    ResourceSpawner* to = spawner.Get();
    if (!to) to = ResourceSpawner::Instance();
    if (!to) {
        eng::Log::Error(_name + ": no resource spawner; the item is not made");
        return;
    }
    Spawn(*to, *Requirement(), transform().position());
}
