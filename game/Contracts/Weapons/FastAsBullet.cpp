/*
 * Plays the effect gun by gun, then passes the fire-rate factor on once for all.
 */
#include "game/Contracts/Weapons/FastAsBullet.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "game/Gameplay/DamageUpgradeManager.h"
#include "game/Gameplay/Weapon.h"

void FastAsBullet::Change(DamageUpgradeManager& modifiers) {
    // A gun that returns no effect is skipped.
    for (Weapon* gun : eng::Engine::Get().FindAll<Weapon>())
        if (eng::ParticleEffect* effect = gun->FastAssBulletEffect()) effect->Play();
    modifiers.SetMinusFireRateWeapon(_minusFireRate);
}
