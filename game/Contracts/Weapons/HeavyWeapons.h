#pragma once
#include "game/Contracts/ModifierExecutor.h"

// Multiplies the damage of bullets and flames by `_plusDamage`; then every gun on the field
// shows its heavy-weapon effect.
class HeavyWeapons : public ModifierExecutor {
public:
    HeavyWeapons() : ModifierExecutor("HeavyWeapons") {}

    // Template field: a factor above 0.
    float _plusDamage = 0;

protected:
    void Change(DamageUpgradeManager& modifiers) override;
};
