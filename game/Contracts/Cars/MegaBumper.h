#pragma once
#include "game/Contracts/ModifierExecutor.h"

// Switches on the bumpers of every car, for the rest of the battle.
class MegaBumper : public ModifierExecutor {
public:
    MegaBumper() : ModifierExecutor("MegaBumper") {}

protected:
    void Change(DamageUpgradeManager& modifiers) override;
};
