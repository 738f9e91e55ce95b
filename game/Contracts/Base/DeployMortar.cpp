/*
 * Only fixes gun index 2; the base class does the deploying.
 */
#include "game/Contracts/Base/DeployMortar.h"

DeployMortar::DeployMortar() : DeployWeaponExecutor(2) {}
