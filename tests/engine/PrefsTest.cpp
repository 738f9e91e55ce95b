#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/EngineFixture.h"

using eng::Prefs;

class PrefsStore : public EngineFixture {
protected:
    std::filesystem::path file() const { return dataDir() / "prefs.json"; }
    nlohmann::json OnDisk() const {
        std::ifstream in(file());
        return nlohmann::json::parse(in);
    }
};

TEST_F(PrefsStore, EverySetIsOnDiskWhenTheCallReturns) {
    Prefs::SetString("aes_key", "abc/+=");
    Prefs::SetFloat("Music_Key", 0.25f);
    Prefs::SetInt("Power", 3);
    auto disk = OnDisk();
    EXPECT_EQ(disk["aes_key"], "abc/+=");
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

TEST_F(PrefsStore, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    for (const char* damaged : {"{not json", "[1, 2]", "{\"k\": [1]}"}) {
        std::ofstream(file()) << damaged;
        Restart();
        eng::LogCapture log;
        EXPECT_FALSE(Prefs::HasKey("k"));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "prefs.json")) << damaged;
        auto aside = dataDir() / "prefs.json.damaged";
        ASSERT_TRUE(std::filesystem::exists(aside)) << damaged;
        std::ifstream in(aside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
        Prefs::SetInt("k", 1);
        EXPECT_EQ(OnDisk()["k"], 1) << "the store works on after the damage";
        std::filesystem::remove(file());
    }
}

TEST_F(PrefsStore, NoTemporaryFileIsLeftBehind) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    for (auto& e : std::filesystem::directory_iterator(dataDir())) EXPECT_EQ(e.path().extension(), ".json") << e.path();
}

TEST(DataFolderTest, UnwritableFolderIsAClearError) {
    eng::Engine engine;
    if (geteuid() == 0) {
        // root writes everywhere: a regular file standing where the folder should be still fails
        auto f = std::filesystem::temp_directory_path() / "convoy-not-a-folder";
        std::ofstream(f) << "x";
        eng::DataFolder::Set(f / "sub");
        auto err = eng::DataFolder::Ensure();
        ASSERT_TRUE(err.has_value());
        EXPECT_NE(err->find("convoy-not-a-folder"), std::string::npos);
        std::filesystem::remove(f);
    } else {
        eng::DataFolder::Set("/proc/convoy");
        EXPECT_TRUE(eng::DataFolder::Ensure().has_value());
    }
}

TEST(DataFolderTest, DefaultFollowsXdgDataHome) {
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(eng::DataFolder::Default("merge-convoy"), std::filesystem::path("/tmp/xdg-test/merge-convoy"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(eng::DataFolder::Default("merge-convoy"),
              std::filesystem::path("/home/someone/.local/share/merge-convoy"));
}
