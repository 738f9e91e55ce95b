#include <gtest/gtest.h>

#include "engine/core/FramePacer.h"

namespace {
constexpr double kShare = 1.0 / 60;
} // namespace

// Times are given, not measured: the pacer only decides how long to wait.
TEST(FramePacer, EachFrameCountsFromItsStartSoItsWorkUsesUpItsShare) {
    eng::FramePacer pacer;
    pacer.StartFrame(10.0);
    EXPECT_NEAR(pacer.WaitAtFrameEnd(10.004, 60), kShare - 0.004, 1e-9) << "a light frame waits out the rest";

    // The next frame began when that wait ended; a frame of 12 ms simulation and 3 ms drawing
    // waits less than two milliseconds, not a whole share after its drawing.
    const double start = 10.0 + kShare;
    EXPECT_NEAR(pacer.WaitAtFrameEnd(start + 0.015, 60), kShare - 0.015, 1e-9);

    // A heavy frame starts the next at once, and the one after is not shortened to catch up.
    const double heavyStart = start + kShare;
    EXPECT_EQ(pacer.WaitAtFrameEnd(heavyStart + 0.040, 60), 0.0);
    EXPECT_NEAR(pacer.WaitAtFrameEnd(heavyStart + 0.040 + 0.002, 60), kShare - 0.002, 1e-9);
}

TEST(FramePacer, AnOversleptWaitIsTakenFromTheNextFrameAndNoRateMeansNoWait) {
    eng::FramePacer pacer;
    pacer.StartFrame(0);
    const double wait = pacer.WaitAtFrameEnd(0.002, 60);
    // The sleep ran 3 ms long: the next frame still ends one share after the first one did.
    const double woke = 0.002 + wait + 0.003;
    EXPECT_NEAR(pacer.WaitAtFrameEnd(woke + 0.001, 60), kShare - 0.004, 1e-9);

    EXPECT_EQ(pacer.WaitAtFrameEnd(1.0, 0), 0.0);
    EXPECT_EQ(pacer.WaitAtFrameEnd(1.0, -5), 0.0);
}
