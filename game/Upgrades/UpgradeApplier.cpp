/*
 * Reads three bought levels from the upgrade store and passes each to the part of the battle it
 * improves. The warehouse level is itself the number of slots, while the health and damage levels
 * first become factors through the upgrade table. A level or factor of zero or less leaves the
 * battle's value as it was.
 */
#include "game/Upgrades/UpgradeApplier.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "game/Merge/GridManager.h"
#include "game/Upgrades/UpgradeManager.h"

void UpgradeApplier::OnCreate() {
    // Has to run once per battle: the base's health is multiplied in place, so a second run would
    // compound the factor.
    ApplyUpgrades();
}

void UpgradeApplier::ApplyUpgrades() {
    UpgradeManager* store = UpgradeManager::Instance();
    if (!store) {
        eng::Log::Error("UpgradeApplier: no upgrade store; the battle starts without upgrades");
        return;
    }
    UnlockWarehouse(store->GetParameter(kWarehouseUpgradeParam));
    MultiplyBaseHealth(store->GetParameter(kBaseHealthUpgradeParam));
    RaiseTurretDamage(store->GetParameter(kTurretDamageUpgradeParam));
}

void UpgradeApplier::UnlockWarehouse(float level) const {
    // The fraction is cut off, so 2.9 unlocks 2 slots.
    const int slots = static_cast<int>(level);
    GridManager* grid = GridManager::Instance();
    if (slots <= 0 || !grid) return;
    if (!grid->Slots().empty())
        eng::Log::Warning("UpgradeApplier: the board was built before the warehouse upgrade; its slots stay locked");
    grid->UnlockSlots(slots);
}

void UpgradeApplier::MultiplyBaseHealth(float level) const {
    // An upgrade not bought returns before the lookup, so a key missing from the table is logged
    // only when it matters.
    if (level <= 0) return;
    const float factor = FactorAt(kBaseHealthUpgradeParam, level);
    if (factor <= 0) return;
    // Only the full health is scaled, 100 becoming 150 at a factor of 1.5; the current health is
    // not touched here and has to be filled from it afterwards.
    for (PlayerHealth* health : eng::Engine::Get().FindAll<PlayerHealth>())
        if (health->PLayerType() == PLayerType::Base) health->_startHealth *= factor;
}

void UpgradeApplier::RaiseTurretDamage(float level) const {
    DamageUpgradeManager* modifiers = DamageUpgradeManager::Instance();
    if (level <= 0 || !modifiers) return;
    const float factor = FactorAt(kTurretDamageUpgradeParam, level);
    if (factor > 0) modifiers->SetPlusDamageBullets(factor);
}

float UpgradeApplier::FactorAt(const char* key, float level) const {
    for (const UpgradeCurve& c : _upgrades)
        if (c.key == key) return c.ValueAt(level);
    eng::Log::Error(std::string("UpgradeApplier: the upgrade table has no \"") + key +
                    "\"; its levels are not applied");
    // Both callers skip a factor of 0, so a missing key cannot wipe out the health or the damage.
    return 0;
}
