#pragma once
#include <vector>

#include "engine/math/Vec3.h"

namespace eng {

// The keyframe offsets of shakes and punches, first and last zero. Shakes draw their directions
// from the shared random generator, so a seeded run shakes the same way every time.
struct TweenPaths {
    // About `vibrato` swings per second of random directions, each turned from the opposite of
    // the one before by at most `randomness` degrees; sizes shrink to nothing when fading out.
    // Axes with zero strength do not move.
    static std::vector<Vec3> Shake(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut);
    // Out to `punch`, then swinging back and forth around the start with shrinking size; an
    // elasticity of 1 swings as far behind the start as in front, 0 never goes behind it.
    static std::vector<Vec3> Punch(Vec3 punch, float duration, int vibrato, float elasticity);
};

} // namespace eng
