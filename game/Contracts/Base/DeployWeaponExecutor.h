#pragma once
#include "game/Contracts/TaskExecutorBase.h"

// The effect of a deploy contract: one more gun of a fixed kind on the player's base.
class DeployWeaponExecutor : public TaskExecutorBase {
public:
    // The gun it deploys, by its index among the base's guns.
    int GunIndex() const { return gunIndex_; }

protected:
    explicit DeployWeaponExecutor(int gunIndex) : gunIndex_(gunIndex) {}
    void OnExecuted() override;

private:
    int gunIndex_;
};
