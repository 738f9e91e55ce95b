#pragma once
#include "engine/core/Routine.h"
#include "game/Contracts/TaskExecutorBase.h"

namespace eng {
class Template;
}

// Sends `_projectileCount` burning riders round the car route from the executor, one every
// `_spawnDelay` seconds; each hits the first living enemy it touches. Without a drawn route
// nothing is sent (the items are spent all the same).
class HellRider : public TaskExecutorBase {
public:
    // Template fields.
    const eng::Template* _projectileTemplate = nullptr;
    int _projectileCount = 0;
    float _spawnDelay = 0;

protected:
    void OnExecuted() override;

private:
    eng::Routine Send();
};
