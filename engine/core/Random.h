#pragma once
#include <cstdint>
#include <random>

#include "engine/math/Vec2.h"

namespace eng {

// The one shared random generator of the running engine. Seeded, it gives the same sequence on
// every machine; a new engine starts from the same fixed seed until told another.
class Random {
public:
    static void Seed(uint32_t seed);
    // An integer in [min, max); min when the range is empty.
    static int Range(int min, int max);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float Value();
    static Vec2 InsideUnitCircle();

private:
    static uint32_t Next();
    // The engine service that holds the running engine's generator.
    struct Generator;
    static std::mt19937& Gen();
};

} // namespace eng
