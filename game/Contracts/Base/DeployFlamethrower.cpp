/*
 * Only fixes gun index 1; the base class does the deploying.
 */
#include "game/Contracts/Base/DeployFlamethrower.h"

DeployFlamethrower::DeployFlamethrower() : DeployWeaponExecutor(1) {}
