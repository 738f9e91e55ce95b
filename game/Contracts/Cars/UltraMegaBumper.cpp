/*
 * Passes the template's factor unchanged to the battle's modifiers.
 */
#include "game/Contracts/Cars/UltraMegaBumper.h"

#include "game/Gameplay/DamageUpgradeManager.h"

void UltraMegaBumper::Change(DamageUpgradeManager& modifiers) {
    modifiers.SetPlusDamageBumper(_plusDamage);
}
