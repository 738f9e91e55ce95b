#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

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

// The lines the executable itself wrote (the game's log lines start with a level in brackets).
std::vector<std::string> ConvoyLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("convoy:", 0) == 0) lines.push_back(line);
    return lines;
}

// Each refused value ends the run at once with one short line that names it: 2 for a bad value,
// 1 for a write that fails.
TEST(CommandLine, BadValuesAreRefusedOnOneLineNamingThem) {
    auto dir = TempPath("values");
    auto folder = TempPath("a-folder");
    std::filesystem::create_directories(folder);
    struct Case {
        std::string args;
        int status;
        std::string mentions;
    };
    const std::vector<Case> cases = {
        {"--seconds nan", 2, "--seconds 'nan'"},
        {"--seconds inf", 2, "--seconds 'inf'"},
        {"--seconds -1", 2, "--seconds '-1'"},
        {"--frames 0", 2, "--frames '0'"},
        {"--frames 99999999999", 2, "--frames '99999999999'"},
        {"--frames=2.5", 2, "--frames '2.5'"},
        {"--seed -1", 2, "--seed '-1'"},
        {"--screen 540x0", 2, "--screen '540x0'"},
        {"--frames 1 --input " + folder.string(), 2, folder.string()},
        {"--frames 1 --dump-state /dev/full", 1, "/dev/full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        auto run = RunConvoy("--headless " + c.args + " --data-dir " + dir.string());
        EXPECT_EQ(run.status, c.status) << run.output;
        auto lines = ConvoyLines(run.output);
        ASSERT_EQ(lines.size(), 1u) << run.output;
        EXPECT_NE(lines[0].find(c.mentions), std::string::npos) << lines[0];
        EXPECT_LT(lines[0].size(), 200u) << lines[0];
    }
    std::filesystem::remove_all(dir);
    std::filesystem::remove_all(folder);
}

// Two games on one folder would tear each other's files: the second one stops before touching any.
TEST(CommandLine, ASecondGameOnTheSameFolderSaysItIsInUse) {
    auto dir = TempPath("locked");
    std::filesystem::create_directories(dir);
    int held = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    auto run = RunConvoy("--headless --frames 1 --data-dir " + dir.string());
    EXPECT_EQ(run.status, 1);
    auto lines = ConvoyLines(run.output);
    ASSERT_EQ(lines.size(), 1u) << run.output;
    EXPECT_NE(lines[0].find("in use"), std::string::npos) << lines[0];
    EXPECT_FALSE(std::filesystem::exists(dir / "convoy.log")) << "nothing in the folder is touched";
    ::close(held);
    EXPECT_EQ(RunConvoy("--headless --frames 1 --data-dir " + dir.string()).status, 0) << "free again";
    std::filesystem::remove_all(dir);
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
