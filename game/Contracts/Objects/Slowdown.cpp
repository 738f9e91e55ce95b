/*
 * Scales a speed: 4 by 0.5 gives 2, by 0 gives 0.1.
 */
#include "game/Contracts/Objects/Slowdown.h"

#include <algorithm>

float Slowdown::Slowed(float speed) const {
    return std::max(speed * _slowdown, kLeastSpeed);
}
