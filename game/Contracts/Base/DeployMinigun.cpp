/*
 * Only fixes gun index 0; the base class does the deploying.
 */
#include "game/Contracts/Base/DeployMinigun.h"

DeployMinigun::DeployMinigun() : DeployWeaponExecutor(0) {}
