#pragma once
#include "game/Contracts/Base/DeployWeaponExecutor.h"

// Deploys a mortar on the player's base.
class DeployMortar : public DeployWeaponExecutor {
public:
    DeployMortar();
};
