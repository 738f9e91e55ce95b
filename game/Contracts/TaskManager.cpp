/*
 * Builds a lookup from contract to executor once this object holds the keeper's place, and answers
 * queries from it.
 */
#include "game/Contracts/TaskManager.h"

#include "game/Contracts/TaskExecutorBase.h"
#include "game/Contracts/TaskRequirement.h"

void TaskManager::OnCreate() {
    if (!ClaimKeeper(this)) return;
    _executorMap.clear();
    // emplace keeps the first pair when a contract appears twice; pairs lacking either half are
    // left out.
    for (const RequirementExecutorPair& pair : _mappings)
        if (pair.requirement && pair.executorTemplate) _executorMap.emplace(pair.requirement, pair.executorTemplate);
}

TaskExecutorBase* TaskManager::GetExecutorFor(const TaskRequirement* requirement) const {
    if (!requirement) return nullptr;
    if (TaskExecutorBase* own = requirement->executorTemplate.Get()) return own;
    auto it = _executorMap.find(requirement);
    return it == _executorMap.end() ? nullptr : it->second.Get();
}
