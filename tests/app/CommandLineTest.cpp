/*
 * Runs the built program as a separate process and judges it from outside, by its exit status, its
 * printed text and the files it leaves. Status 2 stands for arguments that are refused, 1 for a
 * run that cannot start or finish its work, 0 for success. Tests that need a data folder point the
 * run into a temporary one of their own, so no lock, log or save passes from one test to another.
 * Several cases lean on POSIX behaviour: flock, /dev/full, pipes and the shell's handling of
 * variables.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/FinishedTutorial.h"
#include "tests/support/RunConvoy.h"
#include "tests/support/TempDir.h"

TEST(CommandLine, HelpListsTheOptions) {
    auto run = RunConvoy("--help");
    EXPECT_EQ(run.status, 0);
    // Only the option names are looked for, so the wording and order of the help text can change
    // freely.
    for (const char* opt : {"--data-dir", "--headless", "--scene", "--frames", "--seconds", "--seed", "--dump-state"})
        EXPECT_NE(run.output.find(opt), std::string::npos) << opt;
}

TEST(CommandLine, BadArgumentsExitTwoNamingTheProblem) {
    struct Case {
        const char* args;
        const char* mentions;
    };
    // A case may name one option of a conflicting pair: --frames with --seconds has to mention
    // --seconds.
    for (Case c : {Case{"--no-such-option", "--no-such-option"}, Case{"--headless --frames -3", "--frames"},
                   Case{"--headless --frames 5 --seconds 2", "--seconds"},
                   Case{"--headless --scene Nowhere --frames 1", "Nowhere"},
                   Case{"--headless --frames 1 --dump-state-every 1", "--dump-state-every needs --dump-state"},
                   Case{"--headless --frames 1 --dump-state d.json --dump-state-every 0", "--dump-state-every '0'"}}) {
        // A new folder for each case, so nothing an earlier run left can influence the next.
        TempDir dir;
        auto run = RunConvoy(std::string(c.args) + " --data-dir " + dir.path().string());
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.mentions), std::string::npos) << c.args << "\n" << run.output;
    }
}

// The lines the executable itself wrote (the game's log lines start with a level in brackets).
std::vector<std::string> ConvoyLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    // A line with "convoy:" further in is not taken.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("convoy:", 0) == 0) lines.push_back(line);
    return lines;
}

// Each refused value ends the run at once with one short line that names it: 2 for a bad value,
// 1 for a write that fails.
TEST(CommandLine, BadValuesAreRefusedOnOneLineNamingThem) {
    TempDir temp;
    auto dir = temp / "values";
    auto folder = temp / "a-folder";
    std::filesystem::create_directories(folder);
    struct Case {
        // An owned string, because one case is put together at run time from the folder's path.
        std::string args;
        int status;
        std::string mentions;
    };
    // 99999999999 is a whole number but does not fit 32 bits. --frames=2.5 tries the form with an
    // equals sign, and its message still quotes the option and value apart. A folder given as
    // --input counts as a bad value, hence 2, while /dev/full can be opened but fails each write
    // with "no space left", hence 1.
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
        // Stops the test when the count is wrong, since the checks below read lines[0]. The cases
        // after a failing one are then not run.
        ASSERT_EQ(lines.size(), 1u) << run.output;
        EXPECT_NE(lines[0].find(c.mentions), std::string::npos) << lines[0];
        // The limit covers the whole line, including any path it quotes.
        EXPECT_LT(lines[0].size(), 200u) << lines[0];
    }
}

// Two games on one folder would tear each other's files: the second one stops before touching any.
TEST(CommandLine, ASecondGameOnTheSameFolderSaysItIsInUse) {
    TempDir temp;
    auto dir = temp / "locked";
    std::filesystem::create_directories(dir);
    // The lock is taken on the folder itself, through a descriptor of this test process, so the
    // game started below meets it as another holder's lock.
    int held = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    // LOCK_NB makes a lock that is already taken fail the test at once instead of hanging it.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    auto run = RunConvoy("--headless --frames 1 --data-dir " + dir.string());
    EXPECT_EQ(run.status, 1);
    auto lines = ConvoyLines(run.output);
    ASSERT_EQ(lines.size(), 1u) << run.output;
    EXPECT_NE(lines[0].find("in use"), std::string::npos) << lines[0];
    EXPECT_FALSE(std::filesystem::exists(dir / "convoy.log")) << "nothing in the folder is touched";
    ::close(held);
    // A flock lasts until the last descriptor of that open is closed. The first run has ended by
    // now, so the close above releases it and the same command succeeds.
    EXPECT_EQ(RunConvoy("--headless --frames 1 --data-dir " + dir.string()).status, 0) << "free again";
}

TEST(CommandLine, HeadlessRunWritesStateDumpAndLog) {
    TempDir temp;
    auto dir = temp / "data";
    auto dump = temp / "dump.json";
    // The run begins from a save whose tutorial is finished, and it is expected to be in the menu
    // still at its last frame.
    finished_tutorial::WriteSave(dir);
    auto run =
        RunConvoy("--headless --frames 120 --seed 3 --data-dir " + dir.string() + " --dump-state " + dump.string());
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(dump);
    auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["scene"], "Menu");
    EXPECT_EQ(j["frame"], 120);
    // 120 frames in 2.0 seconds means each headless frame advances the time by 1/60 s, whatever
    // the real speed. The tolerance allows for rounding in the sum.
    EXPECT_NEAR(j["time"].get<double>(), 2.0, 1e-3);
    EXPECT_TRUE(j["objects"].is_array());
    EXPECT_TRUE(std::filesystem::exists(dir / "convoy.log"));
}

// Outputs that cannot take what is written end the run with 1 and one line naming the option:
// a full disk for the report, a pipe whose reader has gone for the dump (never a SIGPIPE death).
TEST(CommandLine, AnOutputThatFailsEndsTheRunWithOneAndSaysSo) {
    TempDir temp;
    auto dir = temp / "data";
    finished_tutorial::WriteSave(dir);
    auto report =
        RunConvoy("--headless --autoplay --levels 1 --seed 1 --data-dir " + dir.string() + " --report /dev/full");
    EXPECT_EQ(report.status, 1) << report.output;
    // The part in brackets is the system's own text for the error, so the message has to carry the
    // cause as well as the option.
    EXPECT_NE(report.output.find("convoy: --report /dev/full: cannot write the report (No space left on device)\n"),
              std::string::npos)
        << report.output;

    auto err = temp / "stderr.txt";
    // The single quotes keep ${PIPESTATUS[0]} from the shell that system() starts, so that bash,
    // which has this array, expands it. `true` ends without reading, which leaves the dump a pipe
    // with no reader. The status handed on is the game's, not that of `true`, and stderr goes to a
    // file because stdout is the pipe.
    std::string cmd = "bash -c '\"" + std::string(CONVOY_BINARY) + "\" --headless --frames 5 --data-dir \"" +
                      dir.string() + "\" --dump-state /dev/stdout 2>\"" + err.string() +
                      "\" | true; exit ${PIPESTATUS[0]}'";
    int st = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(st)) << "killed by signal " << WTERMSIG(st);
    // Bash reports a program killed by a signal as 128 plus the signal's number, so a death by
    // SIGPIPE (13) would show here as 141 and fail.
    EXPECT_EQ(WEXITSTATUS(st), 1);
    std::ifstream in(err);
    std::string said((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(said.find("convoy: --dump-state /dev/stdout: cannot write the state dump (Broken pipe)\n"),
              std::string::npos)
        << said;
}

// A save killed mid-write leaves its temporary; the next start removes it, and says so.
TEST(CommandLine, AStartRemovesTheTemporariesOfInterruptedSaves) {
    TempDir temp;
    auto dir = temp / "data";
    finished_tutorial::WriteSave(dir);
    // The unnamed stream is closed at the end of this statement, so the file is complete on disk
    // before the game starts.
    std::ofstream(dir / "save.dat.tmp-0123456789abcdef") << "torn";
    auto run = RunConvoy("--headless --frames 2 --data-dir " + dir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "save.dat.tmp-0123456789abcdef"));
    std::ifstream in(dir / "convoy.log");
    std::string log((std::istreambuf_iterator<char>(in)), {});
    // The message counts what was removed, and exactly one temporary was planted.
    EXPECT_NE(log.find("Removed 1 temporary file left by interrupted writes"), std::string::npos) << log;
}

TEST(CommandLine, UnusableDataFolderIsAClearError) {
    TempDir temp;
    // A path below a plain file cannot be created by any user, root included, so the case does not
    // depend on permissions.
    auto file = temp / "plain-file";
    std::ofstream(file) << "x";
    auto run = RunConvoy("--headless --frames 1 --data-dir " + (file / "inside").string());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("data folder"), std::string::npos) << run.output;
}

// Without HOME and XDG_DATA_HOME the game does not make a data folder wherever it happens to run.
TEST(CommandLine, NoHomeAsksForADataFolder) {
    TempDir cwd;
    // The second argument goes in front of the program's command. The run starts in an empty
    // folder, where a data folder made by mistake would show up in the last check.
    auto run = RunConvoy("--headless --frames 1", "cd '" + cwd.path().string() + "' && env -u HOME -u XDG_DATA_HOME");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("--data-dir"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::is_empty(cwd.path()));
}

TEST(CommandLine, MissingProgramFilesNameTheFolderAndTheVariable) {
    TempDir temp;
    // The folder named by the variable is never created. The data folder is a usable one, so the
    // failure comes from the program's files alone.
    auto run = RunConvoy("--headless --frames 1 --data-dir " + (temp / "data").string(),
                         "env CONVOY_SHARE_DIR='" + (temp / "nowhere").string() + "'");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find((temp / "nowhere").string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("CONVOY_SHARE_DIR"), std::string::npos) << run.output;
}

TEST(CommandLine, VersionIsPrinted) {
    auto run = RunConvoy("--version");
    EXPECT_EQ(run.status, 0);
    // The whole output is compared, so one extra line or a missing line end fails.
    EXPECT_EQ(run.output, std::string("convoy ") + CONVOY_VERSION + "\n");
}

TEST(CommandLine, WindowModeWithoutDisplayNamesTheHeadlessForm) {
    TempDir dir;
    // SDL_VIDEODRIVER is cleared too, since a value inherited from the test's surroundings could
    // choose a driver that needs no display. With stdin on /dev/null a read would meet the end of
    // input instead of waiting.
    auto run = RunConvoy("--frames 1 --data-dir " + dir.path().string() + " </dev/null",
                         "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("needs a display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

// The ways on without a display repeat the command the player ran, ./play or convoy itself, with
// the options given.
TEST(CommandLine, WithoutADisplayTheAdviceRepeatsTheCommandAsRun) {
    TempDir dir;
    // Kept as one string because the advice must repeat it character for character.
    const std::string options = "--frames 1 --data-dir " + dir.path().string();
    struct Case {
        const char* what;
        std::string env;
        std::string program;
    };
    // CONVOY_COMMAND tells the program what the player typed; without it the advice names the
    // binary's own path. The first case expects "xvfb-run -a ./play --frames 1 --data-dir" and the
    // folder.
    for (const Case& c : {Case{"through ./play", "CONVOY_COMMAND=./play", "./play"},
                          Case{"convoy itself", "", std::string(CONVOY_BINARY)}}) {
        SCOPED_TRACE(c.what);
        // The shell takes the redirection away before the program starts, so it is no part of the
        // expected advice.
        auto run = RunConvoy(options + " </dev/null", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", c.env);
        EXPECT_EQ(run.status, 1);
        for (const std::string& line :
             {"xvfb-run -a " + c.program + " " + options, "SDL_VIDEODRIVER=offscreen " + c.program + " " + options,
              c.program + " --headless " + options})
            EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
        // A fixed example command must not stand in for the player's own.
        EXPECT_EQ(run.output.find("convoy --headless --frames 600"), std::string::npos) << run.output;
    }
}

// A HOME the data folder cannot be made in names the way out; a relative XDG_DATA_HOME is no
// place for it (the XDG rules say to ignore one) and the folder goes under HOME.
TEST(CommandLine, TheDefaultDataFolderFollowsTheXdgRulesAndAnUnusableOneAsksForDataDir) {
    TempDir temp;
    auto file = temp / "plain-file";
    std::ofstream(file) << "x";
    // With XDG_DATA_HOME unset the default comes from HOME, which here lies below a plain file and
    // so cannot be created.
    auto blocked = RunConvoy("--headless --frames 1", "env -u XDG_DATA_HOME HOME='" + (file / "home").string() + "'");
    EXPECT_EQ(blocked.status, 1) << blocked.output;
    auto lines = ConvoyLines(blocked.output);
    ASSERT_EQ(lines.size(), 1u) << blocked.output;
    EXPECT_NE(lines[0].find("data folder"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("--data-dir DIR"), std::string::npos) << lines[0];

    auto cwd = temp / "cwd";
    auto home = temp / "home";
    std::filesystem::create_directories(cwd);
    std::filesystem::create_directories(home);
    // If the relative value were followed, a folder would appear in cwd, which has to stay empty.
    auto run = RunConvoy("--headless --frames 1",
                         "cd '" + cwd.string() + "' && env XDG_DATA_HOME=relative HOME='" + home.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::is_empty(cwd)) << "nothing relative to where it runs";
    EXPECT_TRUE(std::filesystem::exists(home / ".local/share/merge-convoy/convoy.log"));
}

// A normal run's terminal has only what the player can act on: a damaged file of theirs, not the
// game's traces (error-level ones included), counters or colour markup, which stay in the log.
// --verbose shows the whole log.
TEST(CommandLine, TheTerminalShowsThePlayersLinesAndVerboseTheWholeLog) {
    TempDir temp;
    auto dir = temp / "data";
    // Both full runs share this command and seed, so they differ only in --verbose.
    const std::string play = "--headless --autoplay --levels 1 --seed 1 --data-dir " + dir.string();
    auto quiet = RunConvoy(play);
    ASSERT_EQ(quiet.status, 0) << quiet.output;
    // Even the error-level line looked for below must not reach the terminal.
    EXPECT_EQ(quiet.output, "");
    std::ifstream in(dir / "convoy.log");
    std::stringstream log;
    log << in.rdbuf();
    // One sample of each kind: an error-level trace, colour markup and a bare counter, whose line
    // end makes sure nothing follows the number.
    for (const char* kept : {"[error] Car: 0 gun: 0", "[info] <color=", "[info] 12\n"})
        EXPECT_NE(log.str().find(kept), std::string::npos) << kept << " is kept in the log";

    // The folder exists from the first run, so this replaces or creates the file with text that
    // does not parse. The game still has to end with 0.
    std::ofstream(dir / "prefs.json") << "{ not json";
    auto damaged = RunConvoy("--headless --frames 1 --data-dir " + dir.string());
    ASSERT_EQ(damaged.status, 0) << damaged.output;
    // The closing bracket ties the text to a log line without fixing its level.
    EXPECT_NE(damaged.output.find("] Preferences file"), std::string::npos) << damaged.output;
    EXPECT_EQ(damaged.output.find("[info]"), std::string::npos) << damaged.output;

    // Clears the damaged preferences and the progress of the first run, so the verbose run starts
    // from the same empty state.
    std::filesystem::remove_all(dir);
    auto verbose = RunConvoy(play + " --verbose");
    ASSERT_EQ(verbose.status, 0) << verbose.output;
    for (const char* shown : {"[error] Car: 0 gun: 0", "[info] Autoplay: "})
        EXPECT_NE(verbose.output.find(shown), std::string::npos) << shown << "\n" << verbose.output;
}
