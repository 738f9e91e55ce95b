/*
 * Draws many times from small weighted pools and checks how often each entry comes up, with a
 * fixed seed so that a run can be repeated. The entries carry no item; they are told apart by
 * their address in the pool.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/Merge/SpawnableItem.h"

namespace {

// The keys point into the pool, so the caller must keep it alive and unchanged while reading the
// counts.
std::map<const SpawnableItem*, int> DrawMany(const std::vector<SpawnableItem>& pool, int draws) {
    std::map<const SpawnableItem*, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[SpawnableItem::Draw(pool)];
    return counts;
}

TEST(SpawnableItem, DrawsInProportionToTheChances) {
    eng::Engine engine; // the generator is the engine's
    eng::Random::Seed(7);
    std::vector<SpawnableItem> pool{{nullptr, 70}, {nullptr, 30}};
    auto counts = DrawMany(pool, 10000);
    // The standard deviation for 10000 draws at 70 percent is about 46, so 200 leaves wide room.
    EXPECT_NEAR(counts[&pool[0]], 7000, 200);
    EXPECT_NEAR(counts[&pool[1]], 3000, 200);
    EXPECT_EQ(counts[nullptr], 0);
}

TEST(SpawnableItem, NeverDrawsAnEntryWithoutWeight) {
    eng::Engine engine;
    eng::Random::Seed(7);
    // Only the two entries of weight 1 count. The -5 must not reduce the total of 2, so each gets
    // about half of the 2000 draws.
    std::vector<SpawnableItem> pool{{nullptr, 0}, {nullptr, 1}, {nullptr, -5}, {nullptr, 1}};
    auto counts = DrawMany(pool, 2000);
    EXPECT_EQ(counts.count(&pool[0]), 0u);
    EXPECT_EQ(counts.count(&pool[2]), 0u);
    EXPECT_NEAR(counts[&pool[1]], 1000, 100);
}

TEST(SpawnableItem, EmptyOrWeightlessPoolYieldsNothing) {
    eng::Engine engine;
    EXPECT_EQ(SpawnableItem::Draw({}), nullptr);
    EXPECT_EQ(SpawnableItem::Draw({{nullptr, 0}, {nullptr, 0}}), nullptr);
}

TEST(SpawnableItem, SameSeedSameDraws) {
    eng::Engine engine;
    std::vector<SpawnableItem> pool{{nullptr, 1}, {nullptr, 2}, {nullptr, 3}};
    auto run = [&] {
        eng::Random::Seed(99);
        std::vector<const SpawnableItem*> picks;
        for (int i = 0; i < 50; ++i) picks.push_back(SpawnableItem::Draw(pool));
        return picks;
    };
    EXPECT_EQ(run(), run());
}
} // namespace
