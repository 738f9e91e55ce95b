#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/Gameplay/EncryptionKeys.h"
#include "game/Gameplay/SaveManager.h"
#include "game/Upgrades/UpgradeManager.h"
#include "tests/game/ProgressFixture.h"
#include "tests/support/OpenSsl.h"

namespace fs = std::filesystem;

namespace {
GameSaveData Sample() {
    GameSaveData d;
    d.worldIndex = 1;
    d.levelIndex = 2;
    d.playerMoney = 345;
    d.upgradePoints = 7;
    d.boughtTaskNames = {"Wire", "FireWall", "Bumper"};
    d.upgrades = {{"TurretDamageUpgradeParam", 2}, {"WarehouseUpgradeParam", 1}};
    d.tutorialCompleted = true;
    return d;
}

// The record goes to disk with the store's levels, so the store gets them first.
void SaveRecord(const GameSaveData& d) {
    SaveManager::SaveData() = d;
    UpgradeManager::Instance()->LoadFromSaveData(&d.upgrades);
    SaveManager::Save();
}
} // namespace

using SaveFile = ProgressFixture;

TEST_F(SaveFile, FirstStartHasDefaultsAndTheFirstSaveMakesKeyIvAndFile) {
    SaveManager::Load();
    EXPECT_EQ(SaveManager::SaveData(), GameSaveData{});
    EXPECT_FALSE(eng::Prefs::HasKey("aes_key"));
    EXPECT_FALSE(eng::Prefs::HasKey("aes_iv"));
    EXPECT_FALSE(fs::exists(dataDir() / "save.dat"));

    eng::LogCapture log;
    SaveManager::Save();
    EXPECT_EQ(eng::Prefs::GetString("aes_key").size(), 44u);
    EXPECT_EQ(eng::Prefs::GetString("aes_iv").size(), 24u);
    std::string first = ReadFile("save.dat");
    EXPECT_GT(first.size(), 0u);
    EXPECT_EQ(first.size() % 16, 0u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Game Saved: " + (dataDir() / "save.dat").string()));

    SaveManager::Save();
    EXPECT_EQ(ReadFile("save.dat"), first) << "fixed key and IV give the same bytes";
    EXPECT_FALSE(fs::exists(dataDir() / "save.dat.tmp"));
}

TEST_F(SaveFile, ARecordSurvivesANewRunWithItsOrders) {
    SaveRecord(Sample());
    NewRun();
    EXPECT_EQ(SaveManager::SaveData(), Sample());
    EXPECT_EQ(upgrades()->GetSaveData(), Sample().upgrades);
    EXPECT_FLOAT_EQ(upgrades()->GetParameter("TurretDamageUpgradeParam"), 2);
}

TEST_F(SaveFile, OpensslDecryptsTheFileToTheIndentedRecord) {
    ASSERT_TRUE(openssl_tool::Find()) << "openssl is not on PATH";
    SaveRecord(Sample());
    ASSERT_TRUE(openssl_tool::Aes256Cbc(true, EncryptionKeys::GetKey(), EncryptionKeys::GetIV(), dataDir() / "save.dat",
                                        dataDir() / "plain.json"));
    std::string text = ReadFile("plain.json");
    auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> names;
    for (auto& [k, v] : json.items()) names.push_back(k);
    EXPECT_EQ(names,
              (std::vector<std::string>{"worldIndex", "levelIndex", "playerMoney", "upgradePoints", "boughtTaskNames",
                                        "upgrades", "tutorialCompleted", "contractTutorialCompleted"}));
    EXPECT_NE(text.find("\n    \"worldIndex\": 1"), std::string::npos) << text;
    EXPECT_EQ(json["upgrades"][0]["key"], "TurretDamageUpgradeParam");
    EXPECT_EQ(json["boughtTaskNames"][2], "Bumper");
}

TEST_F(SaveFile, ATextEncryptedByOpensslLoadsInAnyOrderWithDefaultsForMissingMembers) {
    ASSERT_TRUE(openssl_tool::Find()) << "openssl is not on PATH";
    WriteFile("plain.json", "{\"levelIndex\":1,\n\t\"boughtTaskNames\" : [ \"Heal\" ],   \"worldIndex\":1}");
    ASSERT_TRUE(openssl_tool::Aes256Cbc(false, EncryptionKeys::GetKey(), EncryptionKeys::GetIV(),
                                        dataDir() / "plain.json", dataDir() / "save.dat"));
    SaveManager::Load();
    GameSaveData expected;
    expected.worldIndex = 1;
    expected.levelIndex = 1;
    expected.boughtTaskNames = {"Heal"};
    EXPECT_EQ(SaveManager::SaveData(), expected);
}

// Each damaged file: the error names why, the record in memory stays, the file is set aside.
TEST_F(SaveFile, ADamagedFileIsSetAsideAndTheRecordStays) {
    struct Case {
        const char* what;
        std::string plain; // encrypted with the game's key when `encrypt`
        bool encrypt;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty file", "", false, "cannot be decrypted"},
        {"not a ciphertext", "seventeen bytes!!", false, "cannot be decrypted"},
        {"not JSON", "this is no record", true, "not a save record"},
        {"a list", "[1, 2]", true, "not a JSON object"},
        {"wrong member type", "{\"worldIndex\": \"one\"}", true, "'worldIndex' has the wrong type"},
        {"cut short", "{\"worldIndex\": 1, \"levelIn", true, "not a save record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameSaveData before = Sample();
        SaveManager::SaveData() = before;
        if (c.encrypt) {
            WriteFile("plain.txt", c.plain);
            ASSERT_TRUE(openssl_tool::Aes256Cbc(false, EncryptionKeys::GetKey(), EncryptionKeys::GetIV(),
                                                dataDir() / "plain.txt", dataDir() / "save.dat"));
        } else {
            WriteFile("save.dat", c.plain);
        }
        std::string damaged = ReadFile("save.dat");
        eng::LogCapture log;
        SaveManager::Load();
        EXPECT_EQ(SaveManager::SaveData(), before);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.reason));
        EXPECT_FALSE(fs::exists(dataDir() / "save.dat"));
        EXPECT_EQ(ReadFile("save.dat.damaged"), damaged) << "an older damaged file is replaced";
    }
    // The next save does not touch the damaged file.
    SaveManager::Save();
    EXPECT_TRUE(fs::exists(dataDir() / "save.dat"));
    EXPECT_TRUE(fs::exists(dataDir() / "save.dat.damaged"));
}

TEST_F(SaveFile, AFileWhoseKeyWasLostIsSetAsideAndTheGameStartsFresh) {
    SaveRecord(Sample());
    eng::Prefs::DeleteKey("aes_key");
    eng::LogCapture log;
    NewRun(); // the run's start reads the file
    EXPECT_EQ(SaveManager::SaveData(), GameSaveData{});
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "is damaged"));
    EXPECT_TRUE(fs::exists(dataDir() / "save.dat.damaged"));
    EXPECT_EQ(eng::Prefs::GetString("aes_key").size(), 44u) << "a new key lets the game save again";
}

TEST_F(SaveFile, AFailedWriteIsLoggedAndTheRecordStaysInMemory) {
    fs::create_directories(dataDir() / "save.dat" / "blocker");
    SaveManager::SaveData().playerMoney = 50;
    eng::LogCapture log;
    SaveManager::Save();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Game not saved"));
    EXPECT_FALSE(log.Contains("Game Saved"));
    EXPECT_EQ(SaveManager::SaveData().playerMoney, 50);
}

TEST_F(SaveFile, ResetWritesAFreshFileAndEmptiesTheUpgrades) {
    upgrades()->AddParameter("BaseHealthUpgradeParam", 3);
    SaveManager::SaveData().playerMoney = 9;
    SaveManager::Reset();
    EXPECT_EQ(upgrades()->GetSaveData().size(), 0u);
    NewRun();
    EXPECT_EQ(SaveManager::SaveData(), GameSaveData{});
    EXPECT_TRUE(fs::exists(dataDir() / "save.dat"));
}

TEST_F(SaveFile, TutorialFlagsAreWrittenAtOnce) {
    SaveManager::MarkTutorialCompleted();
    SaveManager::MarkContractTutorialCompleted();
    NewRun();
    EXPECT_TRUE(SaveManager::IsTutorialCompleted());
    EXPECT_TRUE(SaveManager::IsContractTutorialCompleted());
}

TEST_F(SaveFile, AdvanceLevelMovesThroughWorldsAndWraps) {
    struct Case {
        std::vector<int> levels;
        int world, level, wantWorld, wantLevel;
    };
    const std::vector<Case> cases = {
        {{3, 3}, 0, 0, 0, 1}, {{3, 3}, 0, 2, 1, 0}, // last level of a world: the next world's first
        {{3, 3}, 1, 2, 0, 1},                       // last level of the last world: the first world's second level
        {{1, 3}, 1, 2, 0, 0},                       // a first world of one level has no second: its only level
        {{1}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " level " << c.level);
        MakeWorlds(c.levels);
        SaveManager::SaveData() = {};
        SaveManager::SaveData().worldIndex = c.world;
        SaveManager::SaveData().levelIndex = c.level;
        SaveManager::Save();
        RunMenuStart();
        SaveManager::AdvanceLevel();
        EXPECT_EQ(SaveManager::SaveData().worldIndex, c.wantWorld);
        EXPECT_EQ(SaveManager::SaveData().levelIndex, c.wantLevel);
        SaveManager::Load();
        EXPECT_EQ(SaveManager::SaveData().levelIndex, c.wantLevel) << "advancing saves";
    }
}

// A run that never read the file (no start, no menu) has a fresh record: writing it would wipe
// the player's progress, so the save refuses until the file has been read.
TEST_F(SaveFile, ARecordNeverReadInTheRunIsNotWritten) {
    SaveRecord(Sample());
    Restart(); // a run with no start: nothing has read the file
    eng::GameObject::Create("Upgrades")->AddComponent<UpgradeManager>();
    const std::string before = ReadFile("save.dat");
    SaveManager::SaveData().playerMoney = 1;
    eng::LogCapture log;
    SaveManager::Save();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Game not saved: the save file has not been read in this run"));
    EXPECT_EQ(ReadFile("save.dat"), before);
    SaveManager::Load();
    EXPECT_EQ(SaveManager::SaveData(), Sample());
    SaveManager::Save();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Game Saved")) << "once read, the record is saved again";
}
