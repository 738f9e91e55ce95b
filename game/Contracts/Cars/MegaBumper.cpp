/*
 * Passes the hand-in on to the battle's modifiers and touches no car itself.
 */
#include "game/Contracts/Cars/MegaBumper.h"

#include "game/Gameplay/Health/DamageUpgradeManager.h"

void MegaBumper::Change(DamageUpgradeManager& modifiers) {
    modifiers.SetNeedBumper();
}
