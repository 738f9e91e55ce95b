#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace eng {

struct Random::Generator final : EngineSystem {
    std::mt19937 gen{5489u};
};

std::mt19937& Random::Gen() {
    return Engine::Get().Service<Generator>().gen;
}

void Random::Seed(uint32_t seed) {
    Gen().seed(seed);
}

uint32_t Random::Next() {
    return static_cast<uint32_t>(Gen()());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widen to 64 bits: the span of two ints can exceed what an int holds.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t r = (static_cast<uint64_t>(Next()) << 32) | Next();
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Value() {
    return static_cast<float>(Next() / 4294967295.0);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec2 Random::InsideUnitCircle() {
    // Uniform over the disc: radius from the square root of a uniform value.
    float angle = Value() * 6.2831853f;
    float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

} // namespace eng
