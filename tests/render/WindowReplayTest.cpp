// A replayed input file plays the same game in the window as headless: the window steps by
// fixed frames while it replays, so the board and the battle match frame for frame.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "tests/support/OffscreenGl.h"
#include "tests/support/RunConvoy.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

nlohmann::json Play(const fs::path& base, const std::string& name, const std::string& mode) {
    const fs::path script = fs::path(CONVOY_SOURCE_DIR) / "docs" / "play-level.txt";
    const fs::path dump = base / (name + ".json");
    ConvoyRun run = RunConvoy(mode + " --seed 1 --frames 900 --input '" + script.string() + "' --data-dir '" +
                                  (base / name).string() + "' --dump-state '" + dump.string() + "'",
                              offscreen_gl::ProcessPrefix());
    if (run.output.find("needs a display") != std::string::npos) return nullptr;
    EXPECT_EQ(run.status, 0) << run.output;
    std::ifstream in(dump);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(WindowReplay, ReachesTheSameBoardAndBattleAsHeadless) {
    TempDir base;
    const nlohmann::json headless = Play(base.path(), "headless", "--headless");
    // Uncapped: the replay steps by fixed frames either way, so the cap would only wait.
    const nlohmann::json window = Play(base.path(), "window", "--uncapped");
    if (window.is_null()) GTEST_SKIP() << "no GL window here";
    ASSERT_TRUE(headless.is_object());
    ASSERT_TRUE(window.is_object());
    EXPECT_EQ(window["time"], headless["time"]);
    EXPECT_EQ(window["board"], headless["board"]);
    // By frame 900 the file has handed in its contract: the gun stands on the base in both runs.
    EXPECT_EQ(window["battle"]["contracts"]["handedIn"], headless["battle"]["contracts"]["handedIn"]);
    EXPECT_EQ(window["battle"]["playerBase"], headless["battle"]["playerBase"]);
    EXPECT_EQ(window["battle"]["enemies"], headless["battle"]["enemies"]);
}

} // namespace
