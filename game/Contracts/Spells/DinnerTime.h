#pragma once
#include "engine/core/RunEvent.h"

// The healing contract. Its heal reaches every player health at once: each active PlayerHealth
// listens to OnHeal and takes the amount, capped at its own full health.
class DinnerTime {
public:
    static const eng::RunEvent<float> OnHeal;
};
