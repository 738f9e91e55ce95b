/*
 * Checks the easing curves as plain functions of time from 0 to 1, without an engine. One test
 * walks the enumeration for the ends common to the curves, the other compares chosen curves with
 * values worked out from their formulas.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using eng::Ease;
using eng::Easing;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneWithoutAJump) {
    // The loop covers the values from 0 up to InOutBounce, so a curve declared after that one
    // would not be checked here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 0), 0) << i;
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 1), 1) << i;
        // A tiny step inside each end catches a curve that is right exactly at 0 or 1 but jumps
        // next to it.
        EXPECT_NEAR(Easing::Evaluate(e, 1e-4f), 0, 0.01f) << i;
        EXPECT_NEAR(Easing::Evaluate(e, 1 - 1e-4f), 1, 0.01f) << i;
        // In-out curves pass the middle at the middle.
        if (e == Ease::InOutSine || e == Ease::InOutQuad || e == Ease::InOutCubic || e == Ease::InOutBack) {
            EXPECT_NEAR(Easing::Evaluate(e, 0.5f), 0.5f, 1e-5f) << i;
        }
    }
    // Out of range times hold the ends.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutBack, 1.5f), 1);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InBack, -0.5f), 0);
}

TEST(EaseTest, CurvesHaveTheirShape) {
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    // The first half follows 2t², so 2 * 0.0625 = 0.125.
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    // The sine curves use a quarter wave, so half the time is an angle of pi/4.
    EXPECT_NEAR(Easing::Evaluate(Ease::InSine, 0.5f), 1 - std::cos(3.14159265f / 4), 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutSine, 0.5f), std::sin(3.14159265f / 4), 1e-6f);
    // Back overshoots: in goes below 0 first, out goes past 1 before settling.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1);
    EXPECT_LT(Easing::Evaluate(Ease::InOutBack, 0.1f), 0);
    EXPECT_GT(Easing::Evaluate(Ease::InOutBack, 0.9f), 1);
    EXPECT_NEAR(Easing::Evaluate(Ease::Linear, 0.37f), 0.37f, 1e-7f);
}
