#pragma once
#include "game/Contracts/Objects/SlowingArea.h"

// The slowing of an oil piece behind a car: `_slowdown` is taken off an enemy's speed inside,
// down to a standstill.
class OilyStepsSlowdown : public SlowingArea {
public:
    float Slowed(float speed) const override;

    // Template field: speed units taken off.
    float _slowdown = 0;
};
