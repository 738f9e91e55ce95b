/*
 * Hands the template's range factor to the shared battle modifiers.
 */
#include "game/Contracts/Weapons/CoolGlasses.h"

#include "game/Gameplay/Health/DamageUpgradeManager.h"

void CoolGlasses::Change(DamageUpgradeManager& modifiers) {
    modifiers.SetPlusRadius(_plusRange);
}
