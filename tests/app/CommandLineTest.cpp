#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/FinishedTutorial.h"
#include "tests/support/RunConvoy.h"

namespace {
std::filesystem::path TempPath(const std::string& name) {
    auto p = std::filesystem::temp_directory_path() / ("convoy-cli-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(p);
    return p;
}
} // namespace

TEST(CommandLine, HelpListsTheOptions) {
    auto run = RunConvoy("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* opt : {"--data-dir", "--headless", "--scene", "--frames", "--seconds", "--seed", "--dump-state"})
        EXPECT_NE(run.output.find(opt), std::string::npos) << opt;
}

TEST(CommandLine, BadArgumentsExitTwoNamingTheProblem) {
    struct Case {
        const char* args;
        const char* mentions;
    };
    for (Case c : {Case{"--no-such-option", "--no-such-option"}, Case{"--headless --frames -3", "--frames"},
                   Case{"--headless --frames 5 --seconds 2", "--seconds"},
                   Case{"--headless --scene Nowhere --frames 1", "Nowhere"}}) {
        auto dir = TempPath("bad");
        auto run = RunConvoy(std::string(c.args) + " --data-dir " + dir.string());
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.mentions), std::string::npos) << c.args << "\n" << run.output;
        std::filesystem::remove_all(dir);
    }
}

TEST(CommandLine, HeadlessRunWritesStateDumpAndLog) {
    auto dir = TempPath("data");
    auto dump = TempPath("dump.json");
    finished_tutorial::WriteSave(dir);
    auto run =
        RunConvoy("--headless --frames 120 --seed 3 --data-dir " + dir.string() + " --dump-state " + dump.string());
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(dump);
    auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["scene"], "Menu");
    EXPECT_EQ(j["frame"], 120);
    EXPECT_NEAR(j["time"].get<double>(), 2.0, 1e-3);
    EXPECT_TRUE(j["objects"].is_array());
    EXPECT_TRUE(std::filesystem::exists(dir / "convoy.log"));
    std::filesystem::remove_all(dir);
    std::filesystem::remove(dump);
}

TEST(CommandLine, UnusableDataFolderIsAClearError) {
    auto file = TempPath("plain-file");
    std::ofstream(file) << "x";
    auto run = RunConvoy("--headless --frames 1 --data-dir " + (file / "inside").string());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("data folder"), std::string::npos) << run.output;
    std::filesystem::remove(file);
}

TEST(CommandLine, WindowModeWithoutDisplayNamesTheHeadlessForm) {
    auto dir = TempPath("nodisplay");
    auto run = RunConvoy("--frames 1 --data-dir " + dir.string() + " </dev/null",
                         "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("needs a display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}
