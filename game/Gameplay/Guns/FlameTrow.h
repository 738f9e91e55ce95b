#pragma once
#include "engine/core/Ref.h"
#include "game/Gameplay/Guns/Weapon.h"

class FlameTrigger;

// The flame thrower: it picks targets as every gun does, but a shot lights its flame, a stream
// of fire and a volume that burns everyone inside it once per delay, target or not. With nobody
// left in range the flame goes out.
class FlameTrow : public Weapon {
public:
    // The base delay times the battle's fire-rate factor, read as each wait starts.
    float FireRate() const override;
    void FireRate(float value) override;
    float BaseFireRate() const override { return _firerate; }
    // Shortens the base delay by `minusFireRate` seconds.
    void SetFireRate(float minusFireRate);
    // The flame is lit: its volume shown.
    bool IsBurning() const;

    // Template fields.
    // Damage to each enemy inside the flame at each burst, before the battle's bullet factor.
    float _dmg = 5;
    // Base delay between bursts, in seconds.
    float _firerate = 0.3f;
    // The flame's volume, on a child shown while the flame burns.
    eng::Ref<FlameTrigger> _flameCollider;
    eng::Ref<eng::ParticleEffect> _flameParticle;

    void DumpState(nlohmann::json& self) const override;

protected:
    void Shoot() override;
    void NoTargetInRange() override;
};
