/*
 * Checks that an engine without objects runs three frames and counts them.
 */
#include "support/EngineFixture.h"

#include "engine/core/Time.h"

TEST_F(EngineFixture, EmptyFramesRun) {
    Frames(3);
    EXPECT_EQ(eng::Time::frameCount(), 3);
}
