/*
 * Checks the bounds of the random draws, including the empty range, and that the same seed gives
 * the same sequence again.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

TEST(RandomTest, RangesAndSeedRepeatability) {
    eng::Engine engine; // the generator is the engine's
    eng::Random::Seed(7);
    std::vector<int> first;
    bool sawTop = false, sawBottom = false;
    for (int i = 0; i < 2000; ++i) {
        int v = eng::Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "the upper bound of an integer range is excluded";
        first.push_back(v);
        float f = eng::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        sawTop |= v == 2;
        sawBottom |= v == 0;
        auto p = eng::Random::InsideUnitCircle();
        ASSERT_LE(p.SqrLength(), 1.0f + 1e-6f);
    }
    EXPECT_TRUE(sawTop && sawBottom);
    EXPECT_EQ(eng::Random::Range(5, 5), 5) << "an empty range gives its lower end";
    eng::Random::Seed(7);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(eng::Random::Range(0, 3), first[i]);
        // The results are dropped, but the draws are needed: the first loop took an integer, a
        // float and a point each round, and the integers only match if the generator advances
        // alike.
        eng::Random::Range(-1.0f, 1.0f);
        eng::Random::InsideUnitCircle();
    }
}
