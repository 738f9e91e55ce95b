#include "game/Merge/ItemTier.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {
// Grey, green, blue, purple, orange, red, gold: the usual rising order of rarity, each far
// enough from the others (and from the slots' pale grey) to tell apart on a phone.
constexpr std::array<eng::Color, 7> kTiers{{{0.42f, 0.47f, 0.55f, 1},
                                            {0.16f, 0.62f, 0.26f, 1},
                                            {0.17f, 0.42f, 0.92f, 1},
                                            {0.58f, 0.26f, 0.86f, 1},
                                            {0.96f, 0.5f, 0.08f, 1},
                                            {0.86f, 0.16f, 0.2f, 1},
                                            {0.85f, 0.66f, 0.05f, 1}}};
} // namespace

eng::Color ItemTier::Of(int level) {
    const int index = std::clamp(level, 1, static_cast<int>(kTiers.size())) - 1;
    return kTiers[static_cast<size_t>(index)];
}

std::string ItemTier::Hex(int level) {
    return Hex(Of(level));
}

std::string ItemTier::Hex(eng::Color c) {
    char text[8];
    auto byte = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

std::string ItemTier::CountText(int count) {
    return count > 1 ? "\u00D7" + std::to_string(count) : std::string();
}
