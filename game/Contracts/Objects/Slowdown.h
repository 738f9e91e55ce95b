#pragma once
#include "game/Contracts/Objects/SlowingArea.h"

// The slowing of barbed wire: an enemy inside runs at its speed times `_slowdown`, never below
// 0.1.
class Slowdown : public SlowingArea {
public:
    float Slowed(float speed) const override;

    // Template field: the speed factor inside the area.
    float _slowdown = 0;

    static constexpr float kLeastSpeed = 0.1f;
};
