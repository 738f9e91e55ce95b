/*
 * Checks the log file against real files in the test's data folder: what it refuses to write
 * through, its permissions, its size limit and the rotation of older copies. Each test prepares
 * the folder, points the log at convoy.log, writes lines and reads the files back. A capture
 * collects the same messages in memory, which lets tests check warnings and errors about the file
 * itself. The file is set through static calls and would stay set after a test, so the fixture
 * resets it.
 */
#include <sys/stat.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace {
class LogFile : public EngineFixture {
protected:
    ~LogFile() override { eng::Log::SetFile({}); }
    std::filesystem::path log() const { return dataDir() / "convoy.log"; }
    // Reads in binary so that sizes and line ends match the disk exactly. A file that cannot be
    // opened reads as an empty string, so a check that some text is absent needs a separate check
    // that the file exists.
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Appends to the file name itself, so number 2 gives convoy.log.2; the path's slash operator
    // would make a folder level instead.
    static std::filesystem::path Old(const std::filesystem::path& p, int n) {
        auto o = p;
        o += "." + std::to_string(n);
        return o;
    }
};
} // namespace

// A symbolic link or a second (hard) name for the log, made by someone else, is foreign: nothing
// is written through it.
TEST_F(LogFile, ALinkAtTheLogsNameIsNotFollowed) {
    auto victim = dataDir() / "victim.txt";
    for (bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard link" : "symbolic link");
        // Takes away the link of the previous round, since creating a link fails when the name is
        // taken. Only the name goes; the victim stays.
        std::filesystem::remove(log());
        // The temporary stream is flushed and closed at the end of this statement, so the text is
        // on disk before the link is made.
        std::ofstream(victim) << "precious";
        if (hard)
            std::filesystem::create_hard_link(victim, log());
        else
            std::filesystem::create_symlink(victim, log());
        eng::LogCapture capture;
        eng::Log::SetFile(log());
        eng::Log::Info("a line that must not land in the victim");
        EXPECT_EQ(Read(victim), "precious");
        EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, hard ? "has other hard links" : "symbolic link"));
    }
}

TEST_F(LogFile, ANewLogIsPrivateToItsOwner) {
    eng::Log::SetFile(log());
    eng::Log::Info("hello");
    struct stat st {};
    ASSERT_EQ(::stat(log().c_str(), &st), 0);
    // The mask leaves only the permission bits; 0600 is read and write for the owner and nothing
    // for group and others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Read(log()), "[info] hello\n");
}

// Past the cap the log moves to convoy.log.1 and the older ones up by one; only `keep` stay.
TEST_F(LogFile, ALongRunRotatesTheLogAndKeepsTheLastFew) {
    eng::Log::SetFile(log(), {200, 2});
    for (int i = 0; i < 100; ++i) eng::Log::Info("line " + std::to_string(i));
    for (const auto& p : {log(), Old(log(), 1), Old(log(), 2)}) {
        // Asserted first, because file_size throws for a path that does not exist.
        ASSERT_TRUE(std::filesystem::exists(p)) << p;
        EXPECT_LE(std::filesystem::file_size(p), 200u) << p;
    }
    EXPECT_FALSE(std::filesystem::exists(Old(log(), 3)));
    std::string newest = Read(log());
    EXPECT_NE(newest.find("line 99\n"), std::string::npos);
    EXPECT_EQ(Read(Old(log(), 2)).find("line 0\n"), std::string::npos) << "the oldest lines are gone";
    // Every line is whole in exactly one file, in order across the kept files.
    std::string all = Read(Old(log(), 2)) + Read(Old(log(), 1)) + newest;
    // Joined from oldest to newest, so a line cut in two or put out of order by a rotation among
    // the last three would break this match.
    EXPECT_NE(all.find("line 97\n[info] line 98\n[info] line 99\n"), std::string::npos);
}

TEST_F(LogFile, ALogFullAtTheStartIsRotatedFirst) {
    // 300 characters and a line end make 301 bytes, already over the cap of 200. The old content
    // must move as a whole, which is why the copy is checked for 301 bytes and may exceed the cap.
    std::ofstream(log()) << std::string(300, 'x') << "\n";
    eng::Log::SetFile(log(), {200, 3});
    eng::Log::Info("first of this run");
    EXPECT_EQ(Read(log()), "[info] first of this run\n");
    EXPECT_EQ(std::filesystem::file_size(Old(log(), 1)), 301u);
}

// The terminal shows what the echo asks for; the file and the captures get every line.
TEST_F(LogFile, TheEchoPicksTheTerminalsLinesAndTheFileKeepsAll) {
    using eng::LogAudience;
    using eng::LogEcho;
    using eng::LogLevel;
    struct Case {
        LogEcho echo;
        LogLevel level;
        LogAudience audience;
        bool shown;
    };
    // For the player echo both conditions must hold: a warning or error, and meant for the player.
    // An info line for the player and an error for the developer each fail one of them.
    for (const Case& c : {Case{LogEcho::Player, LogLevel::Error, LogAudience::Player, true},
                          Case{LogEcho::Player, LogLevel::Warning, LogAudience::Player, true},
                          Case{LogEcho::Player, LogLevel::Info, LogAudience::Player, false},
                          Case{LogEcho::Player, LogLevel::Error, LogAudience::Developer, false},
                          Case{LogEcho::All, LogLevel::Info, LogAudience::Developer, true},
                          Case{LogEcho::None, LogLevel::Error, LogAudience::Player, false}})
        EXPECT_EQ(eng::Log::Echoes(c.echo, c.level, c.audience), c.shown)
            << eng::Log::LevelName(c.level) << " for the "
            << (c.audience == LogAudience::Player ? "player" : "developer");

    eng::LogCapture capture;
    eng::Log::SetFile(log());
    // No audience is named here, and the line must not show up in ForPlayer, though the file and
    // the capture both keep it.
    eng::Log::Error("Arrow Anim");
    eng::Log::Warning("Save file broken", LogAudience::Player);
    EXPECT_EQ(Read(log()), "[error] Arrow Anim\n[warning] Save file broken\n");
    ASSERT_EQ(capture.lines().size(), 2u);
    ASSERT_EQ(capture.ForPlayer().size(), 1u);
    EXPECT_EQ(capture.ForPlayer()[0].text, "Save file broken");
}

// Folders planted at every old copy's name: the log never passes its cap, and says why it drops
// its older lines.
TEST_F(LogFile, FoldersAtTheOldCopiesNamesCostOldLinesNeverTheBound) {
    // The inner folder keeps each planted one from being empty, so a plain remove cannot clear the
    // name for a rotated copy.
    for (int n = 1; n <= 3; ++n) std::filesystem::create_directories(Old(log(), n) / "planted");
    eng::LogCapture capture;
    eng::Log::SetFile(log(), {400, 3});
    for (int i = 0; i < 100; ++i) eng::Log::Info("line " + std::to_string(i));
    EXPECT_LE(std::filesystem::file_size(log()), 400u);
    EXPECT_NE(Read(log()).find("line 99\n"), std::string::npos);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(std::filesystem::is_directory(Old(log(), n) / "planted")) << n;
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Warning, "is not a file the game wrote"));
    EXPECT_NE(Read(log()).find("older lines of convoy.log are dropped"), std::string::npos) << "the log says so too";
}

// One folder in the middle: the copies below it still rotate, and the bound holds.
TEST_F(LogFile, AFolderAtOneOldNameKeepsTheOthersRotating) {
    std::filesystem::create_directories(Old(log(), 2) / "planted");
    eng::LogCapture capture;
    eng::Log::SetFile(log(), {200, 3});
    for (int i = 0; i < 100; ++i) eng::Log::Info("line " + std::to_string(i));
    EXPECT_LE(std::filesystem::file_size(log()), 200u);
    // This also shows that the first copy exists, since file_size throws otherwise: rotation went
    // on below the blocked name.
    EXPECT_LE(std::filesystem::file_size(Old(log(), 1)), 200u);
    EXPECT_FALSE(std::filesystem::exists(Old(log(), 4)));
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Warning, "convoy.log.2 is not a file the game wrote"));
}
