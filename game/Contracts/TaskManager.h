#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"

class TaskExecutorBase;
class TaskRequirement;

// The registry of the run that says which executor carries out a contract: the contract's own
// executor when it names one, else the first pair made for it.
class TaskManager : public eng::Component, public eng::RunKeeper<TaskManager> {
public:
    struct RequirementExecutorPair {
        const TaskRequirement* requirement = nullptr;
        eng::Ref<TaskExecutorBase> executorTemplate;
    };

    // Editor field.
    std::vector<RequirementExecutorPair> _mappings;

    // The contract's own executor, else the mapped one, else null.
    TaskExecutorBase* GetExecutorFor(const TaskRequirement* requirement) const;

protected:
    void OnCreate() override;

private:
    std::unordered_map<const TaskRequirement*, eng::Ref<TaskExecutorBase>> _executorMap;
};
