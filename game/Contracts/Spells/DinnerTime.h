#pragma once
#include "engine/core/Event.h"

// The healing contract. Its heal reaches every player health at once: each active PlayerHealth
// listens to OnHeal and takes the amount, capped at its own full health.
class DinnerTime {
public:
    static eng::Event<float> OnHeal;

    // Tests start each case with no listeners.
    static void ResetStatics() { OnHeal.Clear(); }
};
