#pragma once
#include "engine/core/Event.h"
#include "engine/math/Vec3.h"

namespace eng {
class Template;
}

// What the enemy side's and the player side's healths share: full and current health, the
// three events in the order fraction, amount, death, and a single death.
class HealthPool {
public:
    virtual ~HealthPool() = default;

    // Once, when health first reaches 0 or less.
    eng::Event<> OnDie;
    // Health left as a fraction of full health; negative after an overkill.
    eng::Event<float> OnDamagePercent;
    // The amount each accepted hit took off.
    eng::Event<float> OnGetDamageValue;

    bool IsDie() const { return _isDie; }
    // The health left: an overkill takes it below 0 inside, but nothing less than none is left to
    // show or report.
    float CurrentHealth() const { return _currentHealth > 0 ? _currentHealth : 0.0f; }
    float StartHealth() const { return _startHealth; }
    // The hit effect at a world position, with no rotation and no parent; nothing without one.
    void ShowImpactEffect(eng::Vec3 point) const;

    // Template fields.
    float _startHealth = 100;
    const eng::Template* _impactEffect = nullptr;

protected:
    // Takes `amount` off and tells the fraction, then the amount, then (the first time health
    // reaches 0 or less) the death through Die(). Once health is 0 or less nothing happens.
    void Take(float amount);
    // Back to full health, told as a fraction; the dead stay dead.
    void Refill();
    void ReportFraction();
    virtual void Die() = 0;

    float _currentHealth = 0;
    bool _isDie = false;
};
