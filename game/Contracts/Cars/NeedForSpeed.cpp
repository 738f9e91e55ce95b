/*
 * Hands the template's speed factor to the battle's modifiers and touches no car itself.
 */
#include "game/Contracts/Cars/NeedForSpeed.h"

#include "game/Gameplay/Health/DamageUpgradeManager.h"

void NeedForSpeed::Change(DamageUpgradeManager& modifiers) {
    modifiers.SetPSpeedMultiplier(_plusSpeed);
}
