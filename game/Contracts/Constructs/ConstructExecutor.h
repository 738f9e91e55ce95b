#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/Contracts/TaskExecutorBase.h"

class ResourceSpawner;

// The effect of a construct contract: the item its asset's name designates comes onto the
// board through the resource spawner, from the executor's place on the screen. Without a
// spawner set, the battle's own is used; with none at all the effect is told in the log and
// skipped.
class ConstructExecutor : public TaskExecutorBase {
public:
    // Template field.
    eng::Ref<ResourceSpawner> spawner;

protected:
    explicit ConstructExecutor(std::string name) : _name(std::move(name)) {}
    void OnExecuted() override;
    virtual void Spawn(ResourceSpawner& to, const TaskRequirement& task, eng::Vec3 at) = 0;

private:
    std::string _name;
};
