/*
 * Plays the fast-fire effect on each gun in the scene that has one, then hands the fire-delay
 * factor to the battle modifiers.
 */
#include "game/Contracts/Weapons/FastAsBullet.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "game/Gameplay/Guns/Weapon.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"

void FastAsBullet::Change(DamageUpgradeManager& modifiers) {
    for (Weapon* gun : eng::Engine::Get().FindAll<Weapon>())
        if (eng::ParticleEffect* effect = gun->FastAssBulletEffect()) effect->Play();
    modifiers.SetMinusFireRateWeapon(_minusFireRate);
}
