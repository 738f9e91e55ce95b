#include "game/Gameplay/Health/EnemyHealth.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/Gameplay/Enemies/EnemyBaseManager.h"

void EnemyHealth::OnCreate() {
    // Full from the start, so a hit that lands before the first frame counts.
    _currentHealth = _startHealth;
}

void EnemyHealth::OnFirstFrame() {
    // A unit killed before its first frame stays dead.
    Refill();
    // A building also gets its health bar and joins the bases that must fall for a win.
    if (_enemyType != ::EnemyType::Building) return;
    if (EnemyBaseManager* manager = EnemyBaseManager::Instance())
        manager->AddHpBar(*this);
    else
        eng::Log::Error("EnemyHealth: the battle has no EnemyBaseManager; " + gameObject()->name() +
                        " does not count towards the win");
}

void EnemyHealth::GetDamage(float dmg) {
    Take(dmg);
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

void EnemyHealth::DumpState(nlohmann::json& self) const {
    self = {{"type", _enemyType == ::EnemyType::Building ? "Building" : "Zombie"},
            {"health", CurrentHealth()},
            {"maxHealth", _startHealth},
            {"isDie", _isDie}};
}
