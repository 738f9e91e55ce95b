#pragma once
#include "game/Contracts/ModifierExecutor.h"

// Multiplies the cars' speed factor by `_plusSpeed`; every car on the field speeds up at once.
class NeedForSpeed : public ModifierExecutor {
public:
    NeedForSpeed() : ModifierExecutor("NeedForSpeed") {}

    // Template field: a factor above 0.
    float _plusSpeed = 0;

protected:
    void Change(DamageUpgradeManager& modifiers) override;
};
