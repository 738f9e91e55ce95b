#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/Gameplay/Guns/Weapon.h"

namespace eng {
class GameObject;
class Template;
} // namespace eng

// A gun that fires bullets: each shot leaves a random barrel with that barrel's muzzle flash.
class BulletWeapon : public Weapon {
public:
    // The base delay times the battle's fire-rate factor, read as each wait starts.
    float FireRate() const override;
    // Sets the base delay (the factor is not taken out first).
    void FireRate(float value) override;
    float BaseFireRate() const override { return _firerate; }
    // Sets the base delay.
    void SetFireRate(float newFireRate);

    // Template fields.
    // Base delay between two shots, in seconds (the name says rate; the value is a duration).
    float _firerate = 1;
    // A template with a Bullet.
    const eng::Template* _bullet = nullptr;
    // Muzzle flash per barrel, in the order of _guns.
    std::vector<eng::Ref<eng::ParticleEffect>> _fireEffects;
    // Barrel ends; each shot leaves from one of them.
    std::vector<eng::Ref<eng::GameObject>> _guns;

protected:
    void OnCreate() override;
    void Shoot() override;
};
