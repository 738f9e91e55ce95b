/*
 * Does the health arithmetic for both sides and tells listeners after each change.
 */
#include "game/Gameplay/Health/HealthPool.h"

#include "engine/core/Template.h"

void HealthPool::ShowImpactEffect(eng::Vec3 point) const {
    if (_impactEffect) _impactEffect->Instantiate(point, eng::Quat::Identity());
}

void HealthPool::Take(float amount) {
    if (_currentHealth <= 0) return;
    _currentHealth -= amount;
    ReportFraction();
    OnGetDamageValue.Raise(amount);
    // _isDie is set before Die() runs, so a further hit made by a death listener cannot raise the
    // death again.
    if (_currentHealth <= 0 && !_isDie) {
        _isDie = true;
        Die();
    }
}

void HealthPool::Refill() {
    if (_isDie) return;
    _currentHealth = _startHealth;
    ReportFraction();
}

void HealthPool::ReportFraction() {
    // With 100 full health, a hit of 130 on a full pool reports -0.3.
    OnDamagePercent.Raise(_currentHealth / _startHealth);
}
