/*
 * Runs argument lists through app::ParseCommandLine and checks both the status that comes back and
 * what lands in app::Options. An empty status means the program may go on, while 2 is the exit
 * status of a refused list. Accepted lists are checked field by field, refused ones by their
 * status alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {
// Stderr is captured around the call so that anything printed about a refused option stays out of
// the test log; the text itself is dropped.
std::optional<int> Parse(std::vector<std::string> args, app::Options& o) {
    testing::internal::CaptureStderr();
    auto exit = app::ParseCommandLine(args, o);
    testing::internal::GetCapturedStderr();
    return exit;
}
} // namespace

TEST(ScreenOptionsTest, ScreenSizeAndScreenshotOptionsAreReadOrRefused) {
    app::Options o;
    EXPECT_EQ(Parse({}, o), std::nullopt);
    EXPECT_EQ(o.screenWidth, 540);
    EXPECT_EQ(o.screenHeight, 960);

    // Reset first, or values of the previous list could pass for results of this one.
    o = {};
    EXPECT_EQ(Parse({"--screen", "1080x1920", "--screenshot", "menu.png", "--at-frame", "30"}, o), std::nullopt);
    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(o.screenHeight, 1920);
    EXPECT_EQ(o.screenshot, "menu.png");
    EXPECT_EQ(o.atFrame, 30);
    EXPECT_FALSE(o.uncapped);

    o = {};
    EXPECT_EQ(Parse({"--uncapped", "--frames", "60"}, o), std::nullopt);
    EXPECT_TRUE(o.uncapped);

    // Each list needs at least two words, since the failure message reads bad[1].
    for (std::vector<std::string> bad : {std::vector<std::string>{"--screen", "1080"},
                                         {"--screen", "0x960"},
                                         {"--screen", "axb"},
                                         {"--screen", "540x"},
                                         {"--screen", "x960"},
                                         {"--screen", "540x960x2"},
                                         {"--screen", "123456x960"},
                                         {"--screen", "-540x960"},
                                         {"--screen", "540x09"},
                                         {"--at-frame", "3"},
                                         {"--screenshot", "x.png", "--at-frame", "0"},
                                         {"--headless", "--screenshot", "x.png"},
                                         {"--headless", "--uncapped"}}) {
        app::Options any;
        EXPECT_EQ(Parse(bad, any), 2) << bad[0] << " " << bad[1];
    }
}
