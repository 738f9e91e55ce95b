#pragma once
#include "engine/core/RunEvent.h"
#include "game/Contracts/TaskExecutorBase.h"

// The healing contract. Its heal reaches every player health at once: each active PlayerHealth
// listens to OnHeal and takes the amount, capped at its own full health.
class DinnerTime : public TaskExecutorBase {
public:
    static const eng::RunEvent<float> OnHeal;

    // Template field: the health each player object gets.
    float _heal = 0;

protected:
    void OnExecuted() override;
};
