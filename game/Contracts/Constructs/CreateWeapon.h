#pragma once
#include "game/Contracts/Constructs/ConstructExecutor.h"

// Puts the gun item its contract's name designates (CreateWeaponN: the N-th gun) on the board.
class CreateWeapon : public ConstructExecutor {
public:
    CreateWeapon() : ConstructExecutor("CreateWeapon") {}

protected:
    void Spawn(ResourceSpawner& to, const TaskRequirement& task, eng::Vec3 at) override;
};
