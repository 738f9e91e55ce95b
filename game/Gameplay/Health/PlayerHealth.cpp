/*
 * Applies hits and heals to a player-side object and loses the level when that object is the base.
 * A hit is first reduced by the resistance and then handed to the shared pool, which reports it
 * and calls Die() once. Heals arrive through an event shared by the whole battle and bypass the
 * pool's Take, so they report only the fraction.
 */
#include "game/Gameplay/Health/PlayerHealth.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/Contracts/Spells/DinnerTime.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Flow/ScreenJson.h"

void PlayerHealth::OnCreate() {
    // Full from the start, so a hit that lands before the first frame counts.
    _currentHealth = _startHealth;
}

void PlayerHealth::OnActivate() {
    ListenWhileActive(DinnerTime::OnHeal, &PlayerHealth::SetHealth);
}

void PlayerHealth::OnFirstFrame() {
    // After the upgrade applier has set the base's full health.
    Refill();
}

void PlayerHealth::GetDamage(float dmg) {
    // With a resistance of 0.25 a hit of 40 takes 30. The clamp is repeated here because the
    // template value never passes through SetResistance; a share above 1 would turn hits into
    // heals.
    Take(dmg * (1 - std::clamp(_resistancePercent, 0.0f, 1.0f)));
}

void PlayerHealth::SetResistance(float percent) {
    if (_playerType == ::PLayerType::Car) _resistancePercent = std::clamp(percent, 0.0f, 1.0f);
}

void PlayerHealth::SetHealth(float value) {
    if (_isDie) return;
    if (eng::ParticleEffect* effect = _healEffect.Get()) effect->Play();
    // Capped at full health: 90 of 100 healed by 20 gives 100.
    _currentHealth = std::min(_currentHealth + value, _startHealth);
    ReportFraction();
}

void PlayerHealth::Die() {
    // The base's visual shows its destroyed stage before the lose window opens.
    OnDie.Raise();
    if (_playerType != ::PLayerType::Base) return;
    if (GameLoopManager* loop = GameLoopManager::Instance())
        loop->Lose();
    else
        eng::Log::Error("PlayerHealth: the base is destroyed but the battle has no GameLoopManager");
}

namespace {
const char* KindName(::PLayerType type) {
    switch (type) {
    case ::PLayerType::Base: return "Base";
    case ::PLayerType::Car: return "Car";
    case ::PLayerType::Other: return "Other";
    }
    return "Other";
}
} // namespace

void PlayerHealth::DumpState(nlohmann::json& self) const {
    self = {{"type", KindName(_playerType)},
            {"health", CurrentHealth()},
            {"maxHealth", _startHealth},
            {"resistance", _resistancePercent},
            {"isDie", _isDie}};
}

void PlayerHealth::DumpSections(nlohmann::json& root) const {
    // The section has room for one base, so cars and other objects must not write to it.
    if (_playerType != ::PLayerType::Base) return;
    // Fields are set one by one because PlayerBaseManager puts its guns in the same object;
    // assigning a whole new object could drop them.
    nlohmann::json& base = root["battle"]["playerBase"];
    base["health"] = CurrentHealth();
    base["maxHealth"] = _startHealth;
    base["isDie"] = _isDie;
    base["screen"] = ScreenJson(transform().position());
    if (_shownSize.x > 0) base["screenRect"] = ScreenRectJson(transform(), _shownCentre, _shownSize);
}
