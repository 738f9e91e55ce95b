#include "game/Gameplay/EnemyHealth.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Template.h"

void EnemyHealth::OnCreate() {
    // Full from the start, so a hit that lands before the first frame counts.
    _currentHealth = _startHealth;
}

void EnemyHealth::OnFirstFrame() {
    // A unit killed before its first frame stays dead.
    if (_isDie) return;
    _currentHealth = _startHealth;
    ReportFraction();
    // A building also joins the enemy bases that must fall for a win (EnemyBaseManager.AddHpBar);
    // the battle has no enemy base keeper yet, so buildings are not counted here.
}

void EnemyHealth::GetDamage(float dmg) {
    if (_currentHealth <= 0) return;
    _currentHealth -= dmg;
    ReportFraction();
    OnGetDamageValue.Raise(dmg);
    if (_currentHealth <= 0 && !_isDie) {
        _isDie = true;
        Die();
    }
}

void EnemyHealth::ShowImpactEffect(eng::Vec3 point) const {
    if (_impactEffect) _impactEffect->Instantiate(point, eng::Quat::Identity());
}

void EnemyHealth::SetStartHealth(float health) {
    if (!(health > 0)) {
        eng::Log::Error("EnemyHealth.SetStartHealth: health " + nlohmann::json(health).dump() +
                        " is not above 0; ignored");
        return;
    }
    _startHealth = health;
    _currentHealth = health;
    ReportFraction();
}

void EnemyHealth::Die() {
    OnDie.Raise();
}

void EnemyHealth::ReportFraction() {
    OnDamagePercent.Raise(_currentHealth / _startHealth);
}

void EnemyHealth::DumpState(nlohmann::json& self) const {
    self["type"] = _enemyType == ::EnemyType::Building ? "Building" : "Zombie";
    self["health"] = _currentHealth;
    self["maxHealth"] = _startHealth;
    self["isDie"] = _isDie;
}
