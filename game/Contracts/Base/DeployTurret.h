#pragma once
#include "game/Contracts/Base/DeployWeaponExecutor.h"

// Deploys a blaster turret on the player's base.
class DeployTurret : public DeployWeaponExecutor {
public:
    DeployTurret();
};
