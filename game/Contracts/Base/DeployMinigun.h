#pragma once
#include "game/Contracts/Base/DeployWeaponExecutor.h"

// Deploys a minigun on the player's base.
class DeployMinigun : public DeployWeaponExecutor {
public:
    DeployMinigun();
};
