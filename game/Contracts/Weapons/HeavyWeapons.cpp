/*
 * Hands the damage factor to the battle modifiers first, then plays the heavy-weapon effect on
 * each gun that has one.
 */
#include "game/Contracts/Weapons/HeavyWeapons.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "game/Gameplay/Guns/Weapon.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"

void HeavyWeapons::Change(DamageUpgradeManager& modifiers) {
    modifiers.SetPlusDamageBullets(_plusDamage);
    for (Weapon* gun : eng::Engine::Get().FindAll<Weapon>())
        if (eng::ParticleEffect* effect = gun->HeavyWeaponEffect()) effect->Play();
}
