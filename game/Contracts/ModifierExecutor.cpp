/*
 * Looks up the battle's modifiers and passes them by reference to the derived class's Change,
 * which therefore needs no check for their absence.
 */
#include "game/Contracts/ModifierExecutor.h"

#include "engine/core/Log.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"

void ModifierExecutor::OnExecuted() {
    DamageUpgradeManager* modifiers = DamageUpgradeManager::Instance();
    if (!modifiers) {
        eng::Log::Error(_name + ": no battle modifiers; the effect is skipped");
        return;
    }
    Change(*modifiers);
}
