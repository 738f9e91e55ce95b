#pragma once
#include "game/Contracts/ModifierExecutor.h"

// Every gun on the field shows its fast-fire effect; then the delay between shots of every gun
// is multiplied by `_minusFireRate`.
class FastAsBullet : public ModifierExecutor {
public:
    FastAsBullet() : ModifierExecutor("FastAsBullet") {}

    // Template field: a factor above 0.
    float _minusFireRate = 0;

protected:
    void Change(DamageUpgradeManager& modifiers) override;
};
