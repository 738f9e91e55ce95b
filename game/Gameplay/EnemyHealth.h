#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vec3.h"

namespace eng {
class Template;
}

enum class EnemyType : int32_t { Building = 0, Zombie = 1 };

// The health of everything on the enemy side, units and buildings. Every player-side damage
// source goes through GetDamage; deaths, waves, loot, fires, bars and the win all hang on its
// three events, raised in the order fraction, amount, death.
class EnemyHealth : public eng::Component {
public:
    // Once, when health first reaches 0 or less.
    eng::Event<> OnDie;
    // Health left as a fraction of full health; negative after an overkill.
    eng::Event<float> OnDamagePercent;
    // The amount of each accepted hit, as passed in.
    eng::Event<float> OnGetDamageValue;

    // One hit with every multiplier already applied; ignored once health is 0 or less.
    void GetDamage(float dmg);
    // The hit effect at a world position; nothing without one.
    void ShowImpactEffect(eng::Vec3 point) const;
    // A new full health, filled at once (a unit released by its base).
    void SetStartHealth(float health);

    bool IsDie() const { return _isDie; }
    ::EnemyType EnemyType() const { return _enemyType; }
    float CurrentHealth() const { return _currentHealth; }
    float StartHealth() const { return _startHealth; }

    // Template fields.
    ::EnemyType _enemyType = ::EnemyType::Zombie;
    float _startHealth = 100;
    const eng::Template* _impactEffect = nullptr;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Die();
    void ReportFraction();
    float _currentHealth = 0;
    bool _isDie = false;
};
