#pragma once
#include "game/Contracts/ModifierExecutor.h"

// Multiplies the bumpers' damage by `_plusDamage`, again at every hand-in.
class UltraMegaBumper : public ModifierExecutor {
public:
    UltraMegaBumper() : ModifierExecutor("UltraMegaBumper") {}

    // Template field: a factor above 0.
    float _plusDamage = 0;

protected:
    void Change(DamageUpgradeManager& modifiers) override;
};
