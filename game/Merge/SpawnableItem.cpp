/*
 * Draws a pool entry at random by weight: a number below the total is drawn, and the first entry
 * whose running sum exceeds it wins.
 */
#include "game/Merge/SpawnableItem.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace {
// Weights below zero would make the running sum step backwards; they count as no weight.
int64_t Weight(const SpawnableItem& item) {
    return std::max<int64_t>(0, item.SpawnChance);
}
} // namespace

bool SpawnableItem::CanProduce(const std::vector<SpawnableItem>& pool) {
    return std::any_of(pool.begin(), pool.end(),
                       [](const SpawnableItem& item) { return item.Template && Weight(item) > 0; });
}

const SpawnableItem* SpawnableItem::Draw(const std::vector<SpawnableItem>& pool) {
    // Summed in 64 bits so that several large weights cannot overflow; the total is capped only
    // for the int that Range takes.
    int64_t total = 0;
    for (const auto& item : pool) total += Weight(item);
    if (total <= 0) return nullptr;
    int64_t r = eng::Random::Range(0, static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
    int64_t sum = 0;
    for (const auto& item : pool) {
        sum += Weight(item);
        // With weights 1 and 3, a draw of 0 gives the first entry and 1 to 3 the second. The
        // strict comparison keeps an entry of weight 0 from winning on a draw of 0.
        if (sum > r) return &item;
    }
    return nullptr;
}
