#pragma once
#include <cstdint>
#include <vector>

namespace eng {
class Template;
}

// One entry of a chest's pool: an item template and its weight in the draw.
struct SpawnableItem {
    const eng::Template* Template = nullptr;
    int32_t SpawnChance = 1;

    // Draws an entry with probability SpawnChance / total on the shared generator. Entries with
    // no weight are never drawn; an empty pool, or one whose weights add up to nothing, yields
    // none rather than dividing by zero.
    static const SpawnableItem* Draw(const std::vector<SpawnableItem>& pool);
    // Whether a draw can give an item: some entry has a weight and a template.
    static bool CanProduce(const std::vector<SpawnableItem>& pool);
};
