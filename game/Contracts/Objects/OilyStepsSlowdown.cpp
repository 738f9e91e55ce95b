/*
 * Lowers a speed by a fixed amount: 3 less 5 gives 0.
 */
#include "game/Contracts/Objects/OilyStepsSlowdown.h"

#include <algorithm>

float OilyStepsSlowdown::Slowed(float speed) const {
    return std::max(speed - _slowdown, 0.0f);
}
