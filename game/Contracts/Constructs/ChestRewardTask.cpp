/*
 * Instantiates the reward unrotated at the spawn point's position; a missing template or point
 * ends it without a log entry.
 */
#include "game/Contracts/Constructs/ChestRewardTask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

void ChestRewardTask::OnExecuted() {
    eng::GameObject* point = _spawnPoint.Get();
    if (!_rewardTemplate || !point) return;
    _rewardTemplate->Instantiate(point->transform().position(), eng::Quat::Identity());
}
