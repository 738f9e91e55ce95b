#include "game/Gameplay/EnemyHealth.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

void EnemyHealth::OnCreate() {
    // Full from the start, so a hit that lands before the first frame counts.
    _currentHealth = _startHealth;
}

void EnemyHealth::OnFirstFrame() {
    // A unit killed before its first frame stays dead.
    Refill();
    // A building also joins the enemy bases that must fall for a win (EnemyBaseManager.AddHpBar);
    // the battle has no enemy base keeper yet, so buildings are not counted here.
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
            {"health", _currentHealth},
            {"maxHealth", _startHealth},
            {"isDie", _isDie}};
}
