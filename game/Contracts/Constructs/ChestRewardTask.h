#pragma once
#include "engine/core/Ref.h"
#include "game/Contracts/TaskExecutorBase.h"

namespace eng {
class GameObject;
class Template;
} // namespace eng

// Places the reward object at a fixed point of the level; nothing without both set.
class ChestRewardTask : public TaskExecutorBase {
public:
    // Template fields.
    const eng::Template* _rewardTemplate = nullptr;
    eng::Ref<eng::GameObject> _spawnPoint;

protected:
    void OnExecuted() override;
};
