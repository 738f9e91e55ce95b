/*
 * Passes the template's factor unchanged to the battle's modifiers.
 */
#include "game/Contracts/Cars/NeedForSpeed.h"

#include "game/Gameplay/DamageUpgradeManager.h"

void NeedForSpeed::Change(DamageUpgradeManager& modifiers) {
    modifiers.SetPSpeedMultiplier(_plusSpeed);
}
