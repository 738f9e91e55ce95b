#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace eng {
class ParticleEffect;
class SphereCollider;
} // namespace eng

class DamageUpgradeManager;
class EnemyHealth;

// What kind of gun a weapon is; nothing in the battle branches on it.
enum class WeaponType : int32_t { Simple = 0, Cannon = 1, Flame = 2, Machinegun = 3 };
// "Simple", "Cannon", "Flame" or "Machinegun", as state dumps show it.
const char* WeaponTypeName(WeaponType type);

// Every gun of the player's side, on a car or on the base. It watches the enemies inside its
// range sphere, tries to fire once per delay, prefers living enemy buildings to walkers, keeps a
// living target while it stays in range and turns towards it every frame. What a shot is belongs
// to the kind of gun (bullets, a flame).
class Weapon : public eng::Component {
public:
    // The delay between shots in seconds, as the next wait will read it.
    virtual float FireRate() const = 0;
    virtual void FireRate(float value) = 0;
    // The gun's own delay, before the battle's fire-rate factor.
    virtual float BaseFireRate() const = 0;
    // Writes the delay through FireRate (the road-rage spell scales it and puts it back). Each
    // kind of gun has a SetFireRate of its own beside it, reached only through that kind.
    void SetFireRate(float value);

    ::WeaponType WeaponType() const { return _weaponType; }
    eng::ParticleEffect* CoolGlassesEffect() const;
    eng::ParticleEffect* FastAssBulletEffect() const;
    eng::ParticleEffect* HeavyWeaponEffect() const;
    eng::ParticleEffect* RoadRageEffect() const;

    // Switches the range on and widens it by the battle's range bonus: once per mounting on a
    // car, once when deployed on the base.
    void Activate();
    // The range bonus grew: the effect, and the bonus added to the range once more.
    void CoolGlasses();

    // The radius of the range sphere now, 0 without one.
    float Range() const;
    // The target of the last attempt, null when there is none (or it is gone).
    EnemyHealth* LastTarget() const;
    // The living enemies inside the range, in order of entry, as the last attempt left them.
    const std::vector<eng::Ref<EnemyHealth>>& Enemies() const { return _enemies; }

    // Template fields.
    ::WeaponType _weaponType = ::WeaponType::Simple;
    // The range: a trigger sphere on the gun's own object, off until Activate in a template.
    eng::Ref<eng::SphereCollider> _collider;
    // Optional effects of the contracts and spells that change the gun.
    eng::Ref<eng::ParticleEffect> _coolGlassesEffect;
    eng::Ref<eng::ParticleEffect> _fastAsBulletEffect;
    eng::Ref<eng::ParticleEffect> _heavyWeaponEffect;
    eng::Ref<eng::ParticleEffect> _roadRageEffect;

    void OnTriggerBegin(eng::Collider& other) override;
    void OnTriggerEnd(eng::Collider& other) override;
    void DumpState(nlohmann::json& self) const override;

protected:
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    // Fires at LastTarget(), which is set and alive, and starts the next wait.
    virtual void Shoot() = 0;
    // An attempt found nobody in range.
    virtual void NoTargetInRange() {}

    // Stops the wait that runs and starts a new one of FireRate() seconds, then an attempt.
    void DelayBetweenShoots();
    // The battle's modifiers; a gun without them is told once in the log and uses none.
    const DamageUpgradeManager* Modifiers() const;
    // The bullet and flame damage factor of the battle (1 without modifiers).
    float DamageFactor() const;

    eng::Ref<EnemyHealth> _lastTarget;
    std::vector<eng::Ref<EnemyHealth>> _enemies;
    eng::RoutineHandle _betweenShotsRoutine;

private:
    void TryShoot();
    // Keeps a living target in range unless a building is in range; else the first building,
    // else a random enemy. Null when nobody living is in range.
    EnemyHealth* ChooseTarget();
    EnemyHealth* FirstBuilding() const;
    void DropGoneAndDead();
    void Face(const EnemyHealth& target);
    void WidenRange();
    eng::Routine WaitWithCallback(float duration);

    bool _cycleStarted = false;
    mutable bool _toldNoModifiers = false;
};
