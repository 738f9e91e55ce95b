#pragma once
#include "game/Contracts/ModifierExecutor.h"

// Multiplies the guns' range bonus by `_plusRange`; every gun widens its range at once.
class CoolGlasses : public ModifierExecutor {
public:
    CoolGlasses() : ModifierExecutor("CoolGlasses") {}

    // Template field: a factor above 0.
    float _plusRange = 0;

protected:
    void Change(DamageUpgradeManager& modifiers) override;
};
