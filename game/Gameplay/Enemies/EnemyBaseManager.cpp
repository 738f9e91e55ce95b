/*
 * Keeps the level's list of enemy bases and their loot spawners, which register themselves here.
 * Each base's death event lowers a shared count, and the death that takes it from one to zero wins
 * the battle through GameLoopManager. Spawners may register before or after the loot bars are
 * switched on, as a flag remembers the switch. The same base list feeds the state dump.
 */
#include "game/Gameplay/Enemies/EnemyBaseManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/Gameplay/Enemies/Enemy.h"
#include "game/Gameplay/Enemies/EnemyBase.h"
#include "game/Gameplay/Enemies/EnemyBaseHpBar.h"
#include "game/Gameplay/Enemies/EnemyBaseResourceSpawner.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Flow/ScreenJson.h"
#include "game/Gameplay/Health/EnemyHealth.h"

void EnemyBaseManager::OnCreate() {
    RegisterKeeper(this);
}

void EnemyBaseManager::AddHpBar(EnemyHealth& enemyBase) {
    // The base counts towards the win even when its bar cannot be made.
    MakeHpBar(enemyBase);
    // Must run once per base: a base counted twice would need two deaths before the level could be
    // won.
    ++_baseAliveCount;
    _bases.push_back(&enemyBase);
    enemyBase.OnDie.Add(this, &EnemyBaseManager::CheckForAllBaseDie);
}

void EnemyBaseManager::MakeHpBar(EnemyHealth& enemyBase) {
    eng::GameObject* root = _enemyHPbarsRoot.Get();
    if (!_enemyBaseHpBarTemplate || !root) {
        eng::Log::Error("EnemyBaseManager: no health bar template or no place for it; " +
                        enemyBase.gameObject()->name() + " shows no health bar");
        return;
    }
    eng::GameObject* copy = _enemyBaseHpBarTemplate->Instantiate(root);
    if (EnemyBaseHpBar* bar = copy->GetComponent<EnemyBaseHpBar>())
        bar->SetupEnemyBase(&enemyBase);
    else
        eng::Log::Error("EnemyBaseManager: the health bar template " + _enemyBaseHpBarTemplate->name() +
                        " has no EnemyBaseHpBar");
}

void EnemyBaseManager::CheckForAllBaseDie() {
    // Compares the count from before this death. With two bases, the first death sees 2 and leaves
    // 1; the second sees 1, leaves 0 and wins. A further call would see 0 and return.
    if (_baseAliveCount-- != 1) return;
    if (GameLoopManager* loop = GameLoopManager::Instance())
        loop->Win();
    else
        eng::Log::Error("EnemyBaseManager: the last enemy base fell but the battle has no GameLoopManager");
}

void EnemyBaseManager::AddResourceSpawner(EnemyBaseResourceSpawner& spawner) {
    // Compares by address, so a spawner that registers again is not listed twice.
    const bool known = std::any_of(_resourceSpawners.begin(), _resourceSpawners.end(),
                                   [&](const eng::Ref<EnemyBaseResourceSpawner>& s) { return s.Get() == &spawner; });
    if (known) return;
    _resourceSpawners.push_back(&spawner);
    // A base whose first frame comes after the route was drawn shows its bar at once.
    if (_resourceBarsShown) spawner.ActivateBar();
}

void EnemyBaseManager::ActivateResourceBars() {
    // Stays set for good, so that a spawner registering later opens its own bar in
    // AddResourceSpawner.
    _resourceBarsShown = true;
    for (const auto& spawner : _resourceSpawners)
        if (EnemyBaseResourceSpawner* s = spawner.Get()) s->ActivateBar();
}

void EnemyBaseManager::StartWakeTimers() {
    // Searches the engine instead of reading _bases, so a base that has not registered yet can get
    // its timer too.
    for (EnemyBase* base : eng::Engine::Get().FindAll<EnemyBase>()) base->StartWakeTimer();
}

void EnemyBaseManager::ActivateGameUI() {
    if (eng::GameObject* ui = _gameUI.Get())
        ui->SetActive(true);
    else
        eng::Log::Error("EnemyBaseManager: no battle interface to show");
}

void EnemyBaseManager::DumpSections(nlohmann::json& root) const {
    nlohmann::json bases = nlohmann::json::array();
    int released = 0;
    for (const auto& ref : _bases) {
        const EnemyHealth* health = ref.Get();
        if (!health) continue;
        // The wave component is optional: a base without it still gets an entry, with 0 waves and
        // a growth of 1.
        const EnemyBase* waves = health->GetComponent<EnemyBase>();
        if (waves) released += waves->UnitsReleased();
        bases.push_back({{"health", health->CurrentHealth()},
                         {"maxHealth", health->StartHealth()},
                         {"screen", ScreenJson(health->transform().position())},
                         {"wavesReleased", waves ? waves->WavesReleased() : 0},
                         {"growth", waves ? waves->Growth() : 1.0f}});
    }
    int alive = 0;
    // IsDie is negated to 1 or 0, so fallen units still in the scene add nothing.
    for (const Enemy* unit : eng::Engine::Get().FindAll<Enemy>()) alive += !unit->IsDie();
    // Creates the section when it is absent; FieldLayout adds to it only if it already exists.
    nlohmann::json& battle = root["battle"];
    battle["enemyBases"] = std::move(bases);
    battle["enemies"] = {{"alive", alive}, {"released", released}};
}
