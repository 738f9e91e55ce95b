/*
 * Drives the preferences store and the data folder against real files in temporary folders. The
 * store's tests follow one path: set values or write raw bytes to prefs.json, restart so that the
 * file is read anew, then compare what Prefs answers, what the file holds and what was kept aside
 * under the name from DamagedCopy. The folder's tests set a path, ask for it to be made or locked,
 * and take an empty optional as success and a text as the error. Loading happens at the first
 * Prefs call after a restart, so log captures are opened between the two.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/DamagedCopy.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using eng::Prefs;

class PrefsStore : public EngineFixture {
protected:
    std::filesystem::path file() const { return dataDir() / "prefs.json"; }
    // Parses the file afresh at each call, past anything Prefs holds in memory. A missing or
    // malformed file makes the parse throw, which fails the test.
    nlohmann::json OnDisk() const {
        std::ifstream in(file());
        return nlohmann::json::parse(in);
    }
    // Binary mode keeps each byte as it is, so a damaged text can be compared exactly, the byte
    // 0xff included. A file that cannot be opened reads as an empty string.
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(PrefsStore, EverySetIsOnDiskWhenTheCallReturns) {
    Prefs::SetString("aes_key", "abc/+=");
    Prefs::SetFloat("Music_Key", 0.25f);
    Prefs::SetInt("Power", 3);
    auto disk = OnDisk();
    EXPECT_EQ(disk["aes_key"], "abc/+=");
    // 0.25 is a power of two, so the way from float to text to double loses nothing.
    EXPECT_DOUBLE_EQ(disk["Music_Key"].get<double>(), 0.25);
    EXPECT_EQ(disk["Power"], 3);
    Restart();
    EXPECT_TRUE(Prefs::HasKey("aes_key"));
    EXPECT_EQ(Prefs::GetString("aes_key"), "abc/+=");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Music_Key"), 0.25f);
    EXPECT_EQ(Prefs::GetInt("Power"), 3);
    EXPECT_EQ(Prefs::GetInt("Missing", 7), 7);
    Prefs::DeleteKey("Power");
    Restart();
    EXPECT_FALSE(Prefs::HasKey("Power"));
}

// A text that is no object at all keeps nothing; each damage gets a copy of its own.
TEST_F(PrefsStore, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Three sorts of damage: text that does not parse, valid JSON whose top is a list, and an
    // object whose one value is of a kind the store refuses.
    const std::vector<std::string> damaged = {"{not json", "[1, 2]", "{\"k\": [1]}"};
    for (size_t i = 0; i < damaged.size(); ++i) {
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the restart.
        std::ofstream(file()) << damaged[i];
        Restart();
        eng::LogCapture log;
        EXPECT_FALSE(Prefs::HasKey("k"));
        EXPECT_TRUE(log.Contains("prefs.json")) << damaged[i];
        Prefs::SetInt("k", 1);
        EXPECT_EQ(OnDisk()["k"], 1) << "the store works on after the damage";
        // Only the store's file goes; the copies stay, so the damage of round i must take copy
        // number i, which the loop below reads back.
        std::filesystem::remove(file());
    }
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(Read(eng::DamagedCopy::NameOf(file(), static_cast<int>(i))), damaged[i])
            << "a later damage never replaces an earlier copy";
}

// One value the store cannot hold costs only itself: the key and IV beside it stay.
TEST_F(PrefsStore, ABadEntryIsDroppedAndEveryGoodOneStays) {
    // Beside the wrong types stand values that parse but do not fit: 1e400 is beyond a double,
    // 1e39 fits a double but not a float (about 3.4e38 at most), 4294967297 is 2^32 + 1 and would
    // wrap to 1 in 32 bits, and -2147483649 is one below the smallest int. The last three are a
    // lone surrogate, a number with letters after it, and a byte that is not UTF-8.
    const char* bad[] = {"null", "true",       "[1]",         "{\"a\": 1}",  "1e400", "-1e400",
                         "1e39", "4294967297", "-2147483649", "\"\\ud800\"", "12abc", "\"\xff\""};
    for (const char* value : bad) {
        SCOPED_TRACE(value);
        // The bad entry sits in the middle, so both the entry before it and those after it are put
        // to the test.
        std::string text = std::string("{\"aes_key\": \"KEY\", \"bad\": ") + value + ", \"Power\": 3, \"f\": 0.5}";
        std::ofstream(file()) << text;
        Restart();
        eng::LogCapture log;
        EXPECT_EQ(Prefs::GetString("aes_key"), "KEY");
        EXPECT_EQ(Prefs::GetInt("Power"), 3);
        EXPECT_FLOAT_EQ(Prefs::GetFloat("f"), 0.5f);
        EXPECT_FALSE(Prefs::HasKey("bad"));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "'bad'"));
        EXPECT_EQ(Read(eng::DamagedCopy::NameOf(file(), 0)), text) << "the file as it was is kept";
        // Nothing but reads has been called since the restart, so it is the load itself that
        // writes the good entries back.
        auto disk = OnDisk();
        EXPECT_FALSE(disk.contains("bad")) << "the good entries are written back";
        EXPECT_EQ(disk["aes_key"], "KEY");
        // Frees copy number 0 for the next value; otherwise its copy would land at 1 and the check
        // above would read the old one.
        std::filesystem::remove(eng::DamagedCopy::NameOf(file(), 0));
    }
}

TEST_F(PrefsStore, EntriesBeforeAStructuralDamageStay) {
    // The text breaks off inside a number, with no digit after the point and no closing brace, so
    // the two strings before it are the only whole entries.
    std::ofstream(file()) << R"({"aes_key": "KEY", "aes_iv": "IV", "Music_Key": 0.)";
    Restart();
    EXPECT_EQ(Prefs::GetString("aes_key"), "KEY");
    EXPECT_EQ(Prefs::GetString("aes_iv"), "IV");
    EXPECT_FALSE(Prefs::HasKey("Music_Key"));
    EXPECT_TRUE(std::filesystem::exists(eng::DamagedCopy::NameOf(file(), 0)));
    Restart();
    EXPECT_EQ(Prefs::GetString("aes_key"), "KEY") << "what was read before the damage is on disk again";
    EXPECT_FALSE(std::filesystem::exists(eng::DamagedCopy::NameOf(file(), 1))) << "the damage is reported once";
}

// The store's own layout, with the volumes written before the save's key: a single broken value
// in a volume, whatever it breaks, costs only that volume.
TEST_F(PrefsStore, TheEntriesAfterABrokenValueStay) {
    // Most of these would mislead a reader that only matches quotes and brackets: the open quote
    // in "0.5 would run on to the quote that begins "aes_key", and an open bracket would take in
    // the entries below it.
    const char* broken[] = {"\"0.5", "", "{", "[", "\"", "0.5 0.6", "0.5}", "[[[[", "{\"a\": "};
    for (const char* volume : {"Music_Key", "Sounds_Key"})
        for (const char* value : broken) {
            SCOPED_TRACE(std::string(volume) + " = " + value);
            // One entry to a line, so whatever the value breaks, a comma and a line break still
            // stand between it and the next key.
            std::string text = std::string("{\n  \"") + volume + "\": " + value +
                               ",\n  \"aes_key\": \"KEY\",\n  \"aes_iv\": \"IV\",\n  \"Power\": 3\n}\n";
            std::ofstream(file()) << text;
            Restart();
            EXPECT_EQ(Prefs::GetString("aes_key"), "KEY");
            EXPECT_EQ(Prefs::GetString("aes_iv"), "IV");
            EXPECT_EQ(Prefs::GetInt("Power"), 3);
            EXPECT_EQ(Read(eng::DamagedCopy::NameOf(file(), 0)), text) << "the file as it was is kept";
            Restart();
            EXPECT_EQ(Prefs::GetString("aes_key"), "KEY") << "the entries are written back whole";
            EXPECT_FALSE(std::filesystem::exists(eng::DamagedCopy::NameOf(file(), 1))) << "and read clean";
            std::filesystem::remove(eng::DamagedCopy::NameOf(file(), 0));
        }
}

// A value nested far deeper than any preference is refused unparsed, the entries beside it kept.
TEST_F(PrefsStore, ADeeplyNestedValueCostsOnlyItself) {
    // The brackets balance, so this is well-formed JSON and depth is what is tried: a parser that
    // calls itself once per bracket could run out of stack here.
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::ofstream(file()) << "{\"Music_Key\": " << deep << ", \"aes_key\": \"KEY\"}";
    Restart();
    eng::LogCapture log;
    EXPECT_EQ(Prefs::GetString("aes_key"), "KEY");
    EXPECT_FALSE(Prefs::HasKey("Music_Key"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "'Music_Key': the value is a list or object"));
}

TEST_F(PrefsStore, ASetThatCannotBeWrittenLeavesTheStoreAsItWas) {
    Prefs::SetInt("Power", 3);
    // A folder at the file's name makes the rename over it fail, for root as well.
    std::filesystem::remove(file());
    // Makes prefs.json a folder with another folder inside it; a file cannot be renamed over that.
    std::filesystem::create_directories(file() / "blocker");
    eng::LogCapture log;
    EXPECT_FALSE(Prefs::SetInt("Power", 4));
    EXPECT_FALSE(Prefs::SetString("aes_key", "KEY"));
    EXPECT_FALSE(Prefs::DeleteKey("Power"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Preferences not saved"));
    // Memory must agree with the last write that worked: 3, not the refused 4, and not gone after
    // the refused delete.
    EXPECT_EQ(Prefs::GetInt("Power"), 3);
    EXPECT_FALSE(Prefs::HasKey("aes_key"));
}

// JSON has no way to write infinity or NaN, so such a set is refused and logged under its key, and
// the key stays free for a finite value.
TEST_F(PrefsStore, ANumberThatIsNotFiniteIsNeverStored) {
    eng::LogCapture log;
    EXPECT_FALSE(Prefs::SetFloat("Music_Key", std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(Prefs::SetFloat("Music_Key", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Music_Key"));
    EXPECT_FALSE(Prefs::HasKey("Music_Key"));
    EXPECT_TRUE(Prefs::SetFloat("Music_Key", 0.5f));
    Restart();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Music_Key"), 0.5f);
}

TEST_F(PrefsStore, ASymbolicLinkLoopIsSetAsideWithoutAThrow) {
    // The link's target is its own name in the same folder, so following it never ends and opening
    // it fails.
    std::filesystem::create_symlink("prefs.json", file());
    Restart();
    eng::LogCapture log;
    EXPECT_NO_THROW(EXPECT_FALSE(Prefs::HasKey("aes_key")));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "cannot be read"));
    // The link itself is moved aside, since there is no content to copy; is_symlink looks at the
    // name without following it.
    EXPECT_TRUE(std::filesystem::is_symlink(eng::DamagedCopy::NameOf(file(), 0)));
    EXPECT_TRUE(Prefs::SetInt("Power", 1));
    EXPECT_EQ(OnDisk()["Power"], 1);
}

// A link planted where the temporary file used to be is never followed.
TEST_F(PrefsStore, APlantedLinkIsNeitherWrittenThroughNorKept) {
    auto victim = dataDir() / "victim.txt";
    std::ofstream(victim) << "precious";
    std::filesystem::create_symlink(victim, dataDir() / "prefs.json.tmp");
    Prefs::SetInt("Power", 1);
    EXPECT_EQ(Read(victim), "precious");
    // A temporary file renamed into place leaves a regular file; a link here would mean that the
    // planted one had been taken for it.
    EXPECT_FALSE(std::filesystem::is_symlink(file()));
    EXPECT_EQ(OnDisk()["Power"], 1);
    // The word struct is needed, because the function stat hides the type of the same name.
    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the store is readable by its owner only";
}

TEST_F(PrefsStore, NoTemporaryFileIsLeftBehind) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    // A leftover such as prefs.json.tmp-0123456789abcdef has the extension
    // ".tmp-0123456789abcdef", so it would fail this check.
    for (auto& e : std::filesystem::directory_iterator(dataDir())) EXPECT_EQ(e.path().extension(), ".json") << e.path();
}

TEST(DataFolderTest, UnwritableFolderIsAClearError) {
    eng::Engine engine;
    if (geteuid() == 0) {
        // root writes everywhere: a regular file standing where the folder should be still fails
        TempDir dir;
        auto f = dir / "not-a-folder";
        std::ofstream(f) << "x";
        eng::DataFolder::Set(f / "sub");
        auto err = eng::DataFolder::Ensure();
        ASSERT_TRUE(err.has_value());
        EXPECT_NE(err->find("not-a-folder"), std::string::npos);
    } else {
        // The kernel lets nobody make folders in /proc, so no set-up is needed for an ordinary
        // user.
        eng::DataFolder::Set("/proc/convoy");
        EXPECT_TRUE(eng::DataFolder::Ensure().has_value());
    }
}

TEST(DataFolderTest, AMissingFolderIsMadePrivateAndThePlantedProbeLinkIsNotFollowed) {
    eng::Engine engine;
    TempDir dir;
    const auto& base = dir.path();
    auto victim = base / "victim.txt";
    std::ofstream(victim) << "precious";
    auto folder = base / "a" / "merge-convoy";
    eng::DataFolder::Set(folder);
    ASSERT_EQ(eng::DataFolder::Ensure(), std::nullopt);
    // Both levels were missing, and the parent made on the way must be as private as the folder
    // itself.
    for (const auto& made : {base / "a", folder}) {
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
    // The second call finds the folder already there and the probe's name taken by a link; it must
    // still succeed and leave the link's target unchanged.
    std::filesystem::create_symlink(victim, folder / ".write-test");
    ASSERT_EQ(eng::DataFolder::Ensure(), std::nullopt);
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
}

TEST(DataFolderTest, TheLockIsHeldUntilLetGoOrTheRunEnds) {
    // Held by pointer so that the run can be ended in the middle of the test.
    auto engine = std::make_unique<eng::Engine>();
    TempDir dir;
    auto folder = dir / "merge-convoy";
    eng::DataFolder::Set(folder);
    ASSERT_EQ(eng::DataFolder::Lock(), std::nullopt);
    // Another open of the folder stands for another game: flock locks belong to the open file.
    int other = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(other, 0);
    // LOCK_NB makes flock fail at once instead of waiting, which would hang the test.
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    eng::DataFolder::Unlock();
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    // The roles are now swapped: the other descriptor holds the lock, and Lock must report that
    // rather than wait.
    auto err = eng::DataFolder::Lock();
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find("in use"), std::string::npos) << *err;
    ::close(other);
    // Closing the other descriptor let its lock go, so a Lock that failed once can succeed later.
    ASSERT_EQ(eng::DataFolder::Lock(), std::nullopt);
    engine.reset();
    other = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "the end of the run lets go";
    ::close(other);
}

// Interrupted saves leave their temporaries; the next game on the folder clears them while it holds
// the lock, and nothing else.
TEST(DataFolderTest, TheLockClearsTheTemporariesOfInterruptedWrites) {
    eng::Engine engine;
    TempDir dir;
    eng::DataFolder::Set(dir.path());
    // A temporary's name ends in ".tmp-" and exactly 16 lowercase hex digits. The names to keep
    // each miss that in one way: no suffix, three digits, capitals, or more text after the digits.
    const std::vector<std::string> stale = {"save.dat.tmp-0123456789abcdef", "prefs.json.tmp-fedcba9876543210"};
    const std::vector<std::string> kept = {"save.dat", "save.dat.tmp-123", "notes.tmp-0123456789ABCDEF",
                                           "save.dat.tmp-0123456789abcdef.txt"};
    for (const auto& name : stale) std::ofstream(dir / name) << "torn";
    for (const auto& name : kept) std::ofstream(dir / name) << "mine";
    // These two names do match, but one is a folder and the other a link, and only regular files
    // are cleared.
    std::filesystem::create_directories(dir / "x.tmp-00000000000000ff" / "inside");
    std::filesystem::create_symlink(dir / "save.dat", dir / "y.tmp-00000000000000aa");
    eng::LogCapture log;
    // Without the lock, a matching file might belong to a save another game is still writing.
    EXPECT_EQ(eng::DataFolder::RemoveStaleTemporaries(), 0) << "not without the lock";
    ASSERT_EQ(eng::DataFolder::Lock(), std::nullopt);
    EXPECT_EQ(eng::DataFolder::RemoveStaleTemporaries(), 2);
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(dir / "x.tmp-00000000000000ff" / "inside"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "y.tmp-00000000000000aa"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Removed 2 temporary files left by interrupted writes"));
}

TEST(DataFolderTest, DefaultFollowsXdgDataHomeThenHome) {
    ScopedEnv home("HOME", "/home/someone");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg-test");
        EXPECT_EQ(eng::DataFolder::Default("merge-convoy"), std::filesystem::path("/tmp/xdg-test/merge-convoy"));
    }
    // The inner variable went out of scope with its block; here XDG_DATA_HOME is unset, so the
    // path is built from HOME.
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(eng::DataFolder::Default("merge-convoy"),
              std::filesystem::path("/home/someone/.local/share/merge-convoy"));
}

// Without either variable there is no folder, never one relative to wherever the program runs.
TEST(DataFolderTest, NoHomeAndNoXdgDataHomeIsRefused) {
    ScopedEnv home("HOME", std::nullopt), xdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_TRUE(eng::DataFolder::Default("merge-convoy").empty());
    eng::Engine engine;
    // No folder was set and no default can be found, so the error must name the variable the user
    // can mend.
    auto err = eng::DataFolder::Ensure();
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find("HOME"), std::string::npos) << *err;
}
