/*
 * Holds the battle's modifiers for guns and cars. StartWith loads a full set, the setters then
 * multiply or switch single values, and the getters limit what callers see. Changes to radius,
 * speed and the bumper also raise an event, after the value is stored, so that listeners read the
 * new one.
 */
#include "game/Gameplay/Health/DamageUpgradeManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

void DamageUpgradeManager::OnCreate() {
    RegisterKeeper(this);
}

float DamageUpgradeManager::DamageMultiplierBullet() const {
    // Never weakens a bullet: a stored 0.5 reads as 1, while 1.5 passes through.
    return std::max(_plusDamageBullet, 1.0f);
}

float DamageUpgradeManager::DamageMultiplierBumper() const {
    return std::max(_plusDamageBumper, 1.0f);
}

float DamageUpgradeManager::FireRateMultiplier() const {
    // Scales a delay, so only values below 1 count: 0.8 shortens it and 1.5 reads as 1. The
    // absolute value turns a negative starting value such as -0.5 into 0.5.
    return _fireRateMultiplier < 1 ? std::abs(_fireRateMultiplier) : 1.0f;
}

float DamageUpgradeManager::SpeedMultiplier() const {
    return std::max(_plusSpeed, 1.0f);
}

bool DamageUpgradeManager::IsFactor(const char* setter, float factor) {
    // NaN fails the comparison and infinity fails isfinite; either would spoil the running product
    // for the rest of the battle.
    if (factor > 0 && std::isfinite(factor)) return true;
    std::ostringstream line;
    line << "DamageUpgradeManager." << setter << ": factor " << factor << " is not above 0; ignored";
    eng::Log::Warning(line.str());
    return false;
}

void DamageUpgradeManager::StartWith(const ModifierValues& m) {
    // Values are copied without the IsFactor check and without raising events, so listeners are
    // not told of them.
    _plusDamageBullet = m.plusDamageBullet;
    _plusDamageBumper = m.plusDamageBumper;
    _isNeedBumper = m.isNeedBumper;
    _fireRateMultiplier = m.fireRateMultiplier;
    _plusSpeed = m.plusSpeed;
    _plusRadius = m.plusRadius;
    _isOily = m.isOily;
    _isHell = m.isHell;
}

void DamageUpgradeManager::SetPlusDamageBullets(float dmg) {
    // Factors compound: two calls with 1.5 on a stored 1 give 2.25.
    if (IsFactor("SetPlusDamageBullets", dmg)) _plusDamageBullet *= dmg;
}

void DamageUpgradeManager::SetPlusDamageBumper(float dmg) {
    if (IsFactor("SetPlusDamageBumper", dmg)) _plusDamageBumper *= dmg;
}

void DamageUpgradeManager::SetMinusFireRateWeapon(float rate) {
    if (IsFactor("SetMinusFireRateWeapon", rate)) _fireRateMultiplier *= rate;
}

void DamageUpgradeManager::SetNeedBumper() {
    _isNeedBumper = true;
    OnBamperActivate.Raise();
}

void DamageUpgradeManager::SetPlusRadius(float radius) {
    // A refused factor returns before the event, which would otherwise make active guns add the
    // unchanged bonus again.
    if (!IsFactor("SetPlusRadius", radius)) return;
    _plusRadius *= radius;
    OnRadiusMultiplier.Raise();
}

void DamageUpgradeManager::SetPSpeedMultiplier(float plus) {
    if (!IsFactor("SetPSpeedMultiplier", plus)) return;
    _plusSpeed *= plus;
    OnSpeedMultiplier.Raise();
}

// The trails of cars already out are switched by the contract itself; new cars read the flags.
void DamageUpgradeManager::SetOily() {
    _isOily = true;
}

void DamageUpgradeManager::SetHell() {
    _isHell = true;
}

void DamageUpgradeManager::DumpSections(nlohmann::json& root) const {
    // Reads the getters, so the dump shows the limited factors in force and not the raw products.
    root["battle"]["modifiers"] = {
        {"damageMultiplierBullet", DamageMultiplierBullet()},
        {"damageMultiplierBumper", DamageMultiplierBumper()},
        {"fireRateMultiplier", FireRateMultiplier()},
        {"speedMultiplier", SpeedMultiplier()},
        {"plusRadius", PlusRadius()},
        {"isNeedBumper", IsNeedBumper()},
        {"isOily", IsOily()},
        {"isHell", IsHell()},
    };
}
