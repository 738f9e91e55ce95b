/*
 * Only fixes gun index 3; the base class does the deploying.
 */
#include "game/Contracts/Base/DeployTurret.h"

DeployTurret::DeployTurret() : DeployWeaponExecutor(3) {}
