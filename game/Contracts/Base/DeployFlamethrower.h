#pragma once
#include "game/Contracts/Base/DeployWeaponExecutor.h"

// Deploys a flame thrower on the player's base.
class DeployFlamethrower : public DeployWeaponExecutor {
public:
    DeployFlamethrower();
};
