#pragma once
#include "game/Contracts/Constructs/ConstructExecutor.h"

// Puts the car item its contract's name designates (CreateCarN: the N-th car) on the board.
class CreateCar : public ConstructExecutor {
public:
    CreateCar() : ConstructExecutor("CreateCar") {}

protected:
    void Spawn(ResourceSpawner& to, const TaskRequirement& task, eng::Vec3 at) override;
};
