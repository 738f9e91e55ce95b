/*
 * Hands the template's damage factor to the battle's modifiers at each hand-in.
 */
#include "game/Contracts/Cars/UltraMegaBumper.h"

#include "game/Gameplay/Health/DamageUpgradeManager.h"

void UltraMegaBumper::Change(DamageUpgradeManager& modifiers) {
    modifiers.SetPlusDamageBumper(_plusDamage);
}
