/*
 * Adds up the hits on an enemy base and trades them for chests, one threshold at a time.
 * Activation hooks it to the base's hit and death events, and the first frame registers it with
 * EnemyBaseManager, which decides when the bar appears. The bar's visibility does not affect the
 * counting, so damage adds up while it is hidden.
 */
#include "game/Gameplay/Enemies/EnemyBaseResourceSpawner.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/WorldBar.h"
#include "game/Gameplay/Enemies/EnemyBaseManager.h"
#include "game/Gameplay/Flow/ResourceSpawner.h"
#include "game/Gameplay/Health/EnemyHealth.h"

void EnemyBaseResourceSpawner::OnCreate() {
    ShowBar(false);
}

void EnemyBaseResourceSpawner::OnActivate() {
    EnemyHealth* health = _enmHealthController.Get();
    if (!health) {
        eng::Log::Error("EnemyBaseResourceSpawner: " + gameObject()->name() + " has no health to turn into chests");
        return;
    }
    ListenWhileActive(health->OnGetDamageValue, &EnemyBaseResourceSpawner::CheckDamagePercent);
    ListenWhileActive(health->OnDie, &EnemyBaseResourceSpawner::DeactivateBar);
}

void EnemyBaseResourceSpawner::OnFirstFrame() {
    if (EnemyBaseManager* manager = EnemyBaseManager::Instance())
        manager->AddResourceSpawner(*this);
    else
        eng::Log::Error("EnemyBaseResourceSpawner: the battle has no EnemyBaseManager; the loot bar stays hidden");
}

void EnemyBaseResourceSpawner::ActivateBar() {
    ShowBar(true);
}

void EnemyBaseResourceSpawner::DeactivateBar() {
    ShowBar(false);
}

void EnemyBaseResourceSpawner::ShowBar(bool shown) {
    if (eng::GameObject* bar = _barRoot.Get()) bar->SetActive(shown);
}

// The argument is an amount, not a percentage. With thresholds 50 and 80, a first hit of 60 passes
// 50, spawns a chest, keeps 10 and moves to level 1; a hit of 30 then makes 40 and fills half the
// bar.
void EnemyBaseResourceSpawner::CheckDamagePercent(float dmg) {
    if (_needDmgToSpawn.empty()) {
        eng::Log::Error("EnemyBaseResourceSpawner: " + gameObject()->name() + " has no chest thresholds");
        return;
    }
    // A list shortened since the last chest goes on with its last threshold.
    const int last = static_cast<int>(_needDmgToSpawn.size()) - 1;
    if (_currentLevel > last) _currentLevel = last;
    const float threshold = _needDmgToSpawn[_currentLevel];
    // Written as a negation so that NaN is refused as well as zero and negatives, before the
    // division below. The refused hit is not added to the sum.
    if (!(threshold > 0)) {
        eng::Log::Error("EnemyBaseResourceSpawner: chest threshold " + std::to_string(_currentLevel) + " of " +
                        gameObject()->name() + " is not above 0");
        return;
    }
    _currentDamage += dmg;
    // Full after a chest, until the next hit.
    if (eng::WorldBar* fill = _fillBar.Get()) fill->SetFill(_currentDamage / threshold);
    if (_currentDamage < threshold) return;
    // Subtracts once, without a loop: at a repeating threshold of 50, a hit of 170 pays one chest
    // and leaves 120, so the next hit pays again.
    _currentDamage -= threshold;
    if (_currentLevel + 1 < static_cast<int>(_needDmgToSpawn.size())) ++_currentLevel;
    SpawnChest();
}

void EnemyBaseResourceSpawner::SpawnChest() {
    if (ResourceSpawner* spawner = ResourceSpawner::Instance())
        spawner->SpawnChest(transform().position());
    else
        eng::Log::Error("EnemyBaseResourceSpawner: the battle has no ResourceSpawner; the chest is lost");
}

void EnemyBaseResourceSpawner::DumpState(nlohmann::json& self) const {
    self = {{"currentDamage", _currentDamage}, {"currentLevel", _currentLevel}};
}
