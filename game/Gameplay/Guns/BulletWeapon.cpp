/*
 * Fires one bullet per shot for the cycle that Weapon runs. The base class chooses _lastTarget and
 * calls Shoot, which picks a random barrel, puts a copy of the bullet template there and hands it
 * the target. Shoot then starts the next wait, whose length comes from FireRate.
 */
#include "game/Gameplay/Guns/BulletWeapon.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "game/Gameplay/Guns/Bullet.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"

float BulletWeapon::FireRate() const {
    const DamageUpgradeManager* m = Modifiers();
    // The factor scales a delay, so a smaller one fires faster: a base of 1 second at 0.5 waits
    // half a second.
    return _firerate * (m ? m->FireRateMultiplier() : 1.0f);
}

void BulletWeapon::FireRate(float value) {
    _firerate = value;
}

void BulletWeapon::SetFireRate(float newFireRate) {
    _firerate = newFireRate;
}

void BulletWeapon::OnCreate() {
    const std::string name = gameObject()->name();
    if (!_bullet) eng::Log::Error("BulletWeapon " + name + ": no bullet template; the gun cannot fire");
    if (_guns.empty()) eng::Log::Error("BulletWeapon " + name + ": no barrels; the gun cannot fire");
    if (_fireEffects.size() != _guns.size())
        eng::Log::Warning("BulletWeapon " + name + ": " + std::to_string(_fireEffects.size()) + " muzzle flashes for " +
                          std::to_string(_guns.size()) + " barrels");
}

void BulletWeapon::Shoot() {
    const int barrels = static_cast<int>(_guns.size());
    const int i = eng::Random::Range(0, barrels);
    // With no barrels this test fails before _guns is read.
    eng::GameObject* barrel = i < barrels ? _guns[i].Get() : nullptr;
    if (_bullet && barrel) {
        eng::GameObject* shot = _bullet->Instantiate(barrel->transform().position(), eng::Quat::Identity());
        if (Bullet* bullet = shot->GetComponent<Bullet>())
            bullet->SetTarget(_lastTarget->gameObject());
        else
            eng::Log::Error("BulletWeapon: the bullet template " + _bullet->name() + " has no Bullet");
        if (i < static_cast<int>(_fireEffects.size()))
            if (eng::ParticleEffect* flash = _fireEffects[i].Get()) flash->Play();
    }
    // Runs even when no bullet left, because nothing else would start the next wait.
    DelayBetweenShoots();
}
