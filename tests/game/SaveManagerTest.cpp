/*
 * Checks how the progress record goes to disk and comes back: encrypted under a key and IV kept in
 * the preferences, checked member by member when read, and set aside when it cannot be used. The
 * tests save a sample record, encrypt a chosen text or place raw bytes, then load, often in a new
 * run over the same data folder, and examine the record, the log and the remaining files. Saving
 * takes the upgrade levels from the upgrade store and needs an earlier load in the same run, which
 * the fixture's start provides.
 */
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/DamagedCopy.h"
#include "engine/prefs/Prefs.h"
#include "game/Gameplay/Save/EncryptionKeys.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Upgrades/UpgradeManager.h"
#include "tests/game/ProgressFixture.h"
#include "tests/support/OpenSsl.h"

namespace fs = std::filesystem;

namespace {
// The four numbers differ from one another, so two members swapped on the way to disk or back show
// up when the loaded record is compared with a fresh sample.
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

class SaveFile : public ProgressFixture {
protected:
    // The text as the game would have written it, under this installation's key and IV.
    void WriteEncrypted(const std::string& plain) {
        // GetKey and GetIV give this installation's values even before a first save, so a test can
        // place a text in a new data folder and the following load decrypts it with the same
        // values.
        auto bytes = SaveManager::EncryptStringToBytes_Aes(plain, EncryptionKeys::GetKey(), EncryptionKeys::GetIV());
        WriteFile("save.dat", std::string(bytes.begin(), bytes.end()));
    }
    fs::path save() const { return dataDir() / "save.dat"; }
    // A folder at the preference file's name makes every write of the store fail, for root too.
    void BlockPreferenceWrites() const {
        // A file at that name has to go first, since no folder can be created over it. The inner
        // folder keeps the outer one from being empty, so it cannot simply be replaced by a file.
        // Changed permissions would not do, because root ignores them.
        fs::remove(dataDir() / "prefs.json");
        fs::create_directories(dataDir() / "prefs.json" / "blocker");
    }
};

TEST_F(SaveFile, FirstStartHasDefaultsAndTheFirstSaveMakesKeyIvAndFile) {
    // Loading without a file must leave no trace: the key, the IV and the file are all still
    // absent until the first save.
    SaveManager::Load();
    EXPECT_EQ(SaveManager::SaveData(), GameSaveData{});
    EXPECT_FALSE(eng::Prefs::HasKey("aes_key"));
    EXPECT_FALSE(eng::Prefs::HasKey("aes_iv"));
    EXPECT_FALSE(fs::exists(dataDir() / "save.dat"));

    eng::LogCapture log;
    SaveManager::Save();
    // Base64 turns every three bytes, or a remainder, into four characters: a 32-byte key takes 11
    // groups, 44 characters, and a 16-byte IV takes 6 groups, 24 characters.
    EXPECT_EQ(eng::Prefs::GetString("aes_key").size(), 44u);
    EXPECT_EQ(eng::Prefs::GetString("aes_iv").size(), 24u);
    std::string first = ReadFile("save.dat");
    EXPECT_GT(first.size(), 0u);
    // AES in CBC mode with padding writes whole blocks of 16 bytes.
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
    // Lists compare element by element, so the bought tasks and the upgrades must return in the
    // order they were saved, not just with the same content.
    EXPECT_EQ(upgrades()->GetSaveData(), Sample().upgrades);
    EXPECT_FLOAT_EQ(upgrades()->GetParameter("TurretDamageUpgradeParam"), 2);
}

// Decrypting with a separate tool shows that the file is plain AES-256-CBC. A round trip through
// SaveManager alone would also pass if both directions shared the same mistake.
TEST_F(SaveFile, OpensslDecryptsTheFileToTheIndentedRecord) {
    ASSERT_TRUE(openssl_tool::Find()) << "openssl is not on PATH";
    SaveRecord(Sample());
    ASSERT_TRUE(openssl_tool::Aes256Cbc(true, EncryptionKeys::GetKey(), EncryptionKeys::GetIV(), dataDir() / "save.dat",
                                        dataDir() / "plain.json"));
    std::string text = ReadFile("plain.json");
    // ordered_json keeps the members in the order of the text. The usual json type sorts them by
    // name, which would hide the order being checked.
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
    // The order, the tab and the uneven spacing differ from what the game writes, so the reader
    // may not depend on its own layout.
    WriteFile("plain.json", "{\"levelIndex\":1,\n\t\"boughtTaskNames\" : [ \"Heal\" ],   \"worldIndex\":1}");
    ASSERT_TRUE(openssl_tool::Aes256Cbc(false, EncryptionKeys::GetKey(), EncryptionKeys::GetIV(),
                                        dataDir() / "plain.json", dataDir() / "save.dat"));
    SaveManager::Load();
    // Starts from the defaults and changes just the three members in the text, so the comparison
    // also covers each member left out.
    GameSaveData expected;
    expected.worldIndex = 1;
    expected.levelIndex = 1;
    expected.boughtTaskNames = {"Heal"};
    EXPECT_EQ(SaveManager::SaveData(), expected);
}

// Each damaged file: the error names why, the record in memory stays, the file is set aside under
// a name of its own, so no damaged copy replaces an earlier one.
TEST_F(SaveFile, ADamagedFileIsSetAsideAndTheRecordStays) {
    struct Case {
        const char* what;
        std::string plain; // encrypted with the game's key when `encrypt`
        bool encrypt;
        const char* reason;
    };
    // Cases without encryption put their bytes directly in save.dat: 17 bytes, for example, cannot
    // be whole 16-byte blocks. The others decrypt well and fail later, at the JSON text, a
    // member's type or its range. The numbers sit just past a limit or far beyond it: 2147483648
    // is one more than an int holds, 4294967297 would wrap to 1 in 32 bits, and 1e39 exceeds the
    // largest float.
    const std::vector<Case> cases = {
        {"empty file", "", false, "cannot be decrypted"},
        {"not a ciphertext", "seventeen bytes!!", false, "cannot be decrypted"},
        {"not JSON", "this is no record", true, "not a save record"},
        {"a list", "[1, 2]", true, "not a JSON object"},
        {"wrong member type", "{\"worldIndex\": \"one\"}", true, "'worldIndex' has the wrong type"},
        {"cut short", "{\"worldIndex\": 1, \"levelIn", true, "not a save record"},
        // Values no member can hold: each would have become another number without a word.
        {"a float beyond an int", "{\"levelIndex\": 1e30}", true, "'levelIndex' is out of range"},
        {"an index beyond an int", "{\"worldIndex\": 2147483648}", true, "'worldIndex' is out of range"},
        {"a fraction", "{\"levelIndex\": 1.7}", true, "'levelIndex' is not a whole number"},
        {"a flag for a number", "{\"levelIndex\": true}", true, "'levelIndex' has the wrong type"},
        {"a huge balance", "{\"playerMoney\": 1e300}", true, "'playerMoney' is out of range"},
        {"points that wrap", "{\"upgradePoints\": 4294967297}", true, "'upgradePoints' is out of range"},
        {"a debt beyond an int", "{\"playerMoney\": -2147483649}", true, "'playerMoney' is out of range"},
        {"a number for a flag", "{\"tutorialCompleted\": 1}", true, "'tutorialCompleted' has the wrong type"},
        {"a name that is no text", "{\"boughtTaskNames\": [\"Wire\", 3]}", true, "'boughtTaskNames' holds a name"},
        {"names that are no list", "{\"boughtTaskNames\": \"Wire\"}", true, "'boughtTaskNames' has the wrong type"},
        {"a level beyond a float", R"({"upgrades": [{"key": "A", "value": 1e39}]})", true,
         "'upgrades.value' is out of range"},
        {"a level below 0", R"({"upgrades": [{"key": "A", "value": -1}]})", true, "'upgrades.value' is out of range"},
        {"a level as text", R"({"upgrades": [{"key": "A", "value": "1"}]})", true, "'upgrades.value' has the wrong"},
        {"a key that is no text", R"({"upgrades": [{"key": 5, "value": 1}]})", true, "'upgrades.key' has the wrong"},
    };
    std::vector<std::string> setAside;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A filled record is used because a load that reset it, or took over some members before
        // finding the bad one, would then show as a difference.
        GameSaveData before = Sample();
        SaveManager::SaveData() = before;
        if (c.encrypt)
            WriteEncrypted(c.plain);
        else
            WriteFile("save.dat", c.plain);
        // Read back from disk because an encrypted case holds other bytes than its plain text; the
        // copy set aside has to match these exactly.
        setAside.push_back(ReadFile("save.dat"));
        eng::LogCapture log;
        SaveManager::Load();
        EXPECT_EQ(SaveManager::SaveData(), before);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.reason));
        EXPECT_FALSE(fs::exists(save()));
    }
    // Checked after all the cases, so that a later one had its chance to overwrite an earlier
    // copy. Case 0 must be in save.dat.damaged, case 1 in save.dat.damaged.1, and so on.
    for (size_t i = 0; i < setAside.size(); ++i)
        EXPECT_EQ(ReadFile(eng::DamagedCopy::NameOf(save(), static_cast<int>(i)).filename()), setAside[i])
            << cases[i].what << ": every damaged file is kept";
    // The next save does not touch the damaged files.
    SaveManager::Save();
    EXPECT_TRUE(fs::exists(save()));
    EXPECT_TRUE(fs::exists(dataDir() / "save.dat.damaged"));
}

// Nested a hundred thousand deep, under an unknown member or a known one, the text is set aside
// before anything copies or quotes it, and the next start goes on.
TEST_F(SaveFile, ADeeplyNestedSaveIsSetAsideAndTheGameGoesOn) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const char* member : {"extra", "boughtTaskNames"}) {
        SCOPED_TRACE(member);
        SaveRecord(Sample());
        // Gives {"worldIndex": 1, "extra": [[[...]]]} in the first round. The valid member in
        // front must not be enough for the text to be accepted.
        WriteEncrypted(std::string(R"({"worldIndex": 1, ")") + member + "\": " + deep + "}");
        const std::string bytes = ReadFile("save.dat");
        // Capturing starts before the new run, because the run's start is what reads the file and
        // logs the error.
        eng::LogCapture log;
        NewRun();
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "nested deeper than 64 levels"));
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, std::string("in member '") + member + "[0][0]"));
        EXPECT_EQ(ReadFile("save.dat.damaged"), bytes);
        SaveManager::Save();
        NewRun();
        EXPECT_TRUE(log.Contains("Game Saved"));
        // Frees the first copy name, so the second round finds its own damaged file under
        // save.dat.damaged again.
        fs::remove(dataDir() / "save.dat.damaged");
    }
}

// With every copy name up to save.dat.damaged.999 taken, a new damage is still kept: as the
// newest copy, once safe, the oldest making room, and the log says which.
TEST_F(SaveFile, ADamagedFileIsKeptEvenWithAThousandCopiesPresent) {
    // Fills every allowed name, copy n holding the text "copy n", so that the contents show later
    // which copy moved where.
    for (int n = 0; n < eng::DamagedCopy::kMaxCopies; ++n)
        WriteFile(eng::DamagedCopy::NameOf(save(), n).filename().string(), "copy " + std::to_string(n));
    WriteFile("save.dat", "damaged bytes that must survive");
    eng::LogCapture log;
    SaveManager::Load();
    const auto newest = eng::DamagedCopy::NameOf(save(), eng::DamagedCopy::kMaxCopies - 1);
    EXPECT_EQ(ReadFile(newest.filename().string()), "damaged bytes that must survive");
    // Every copy moves down one name: "copy 0" is gone, "copy 1" takes the first name, "copy 999"
    // moves to number 998, and the new damage gets 999. No name beyond the limit is used.
    EXPECT_EQ(ReadFile("save.dat.damaged"), "copy 1") << "the oldest made room";
    EXPECT_EQ(ReadFile(eng::DamagedCopy::NameOf(save(), 998).filename().string()), "copy 999");
    EXPECT_FALSE(fs::exists(eng::DamagedCopy::NameOf(save(), eng::DamagedCopy::kMaxCopies)));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                             "the oldest, " + (dataDir() / "save.dat.damaged").string() + ", was removed"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "kept as " + newest.string()));
    SaveManager::Save();
    EXPECT_EQ(ReadFile(newest.filename().string()), "damaged bytes that must survive") << "the next save leaves it";
}

// The edges of what the members hold load exactly; an index past the content is the menu's to
// bring back, not a damage.
TEST_F(SaveFile, TheLargestValuesTheMembersHoldLoad) {
    // 2.0 is accepted for an int because it is a whole number, unlike the 1.7 refused above. The
    // upgrade level 1000000000 can be held exactly by a float, so the comparison with 1e9f needs
    // no tolerance.
    WriteEncrypted(R"({"worldIndex": 2147483647, "levelIndex": -1, "playerMoney": 2147483647,
                       "upgradePoints": 2.0, "upgrades": [{"key": "A", "value": 1000000000}]})");
    SaveManager::Load();
    const GameSaveData& d = SaveManager::SaveData();
    EXPECT_EQ(d.worldIndex, 2147483647);
    EXPECT_EQ(d.levelIndex, -1);
    EXPECT_EQ(d.playerMoney, 2147483647);
    EXPECT_EQ(d.upgradePoints, 2);
    EXPECT_EQ(d.upgrades, (std::vector<UpgradeEntry>{{"A", 1e9f}}));
    EXPECT_FALSE(fs::exists(dataDir() / "save.dat.damaged"));
}

// Infinity would be written as null, which the game's own next start refuses.
TEST_F(SaveFile, ALevelThatIsNoNumberIsNeverWritten) {
    SaveRecord(Sample());
    std::string good = ReadFile("save.dat");
    std::vector<UpgradeEntry> broken = {{"TurretDamageUpgradeParam", std::numeric_limits<float>::infinity()}};
    // The value goes into the store directly, since a save takes its levels from there. The
    // refusal must come before save.dat is touched, so that the last good file stays.
    upgrades()->LoadFromSaveData(&broken);
    eng::LogCapture log;
    SaveManager::Save();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Game not saved: upgrade 'TurretDamageUpgradeParam'"));
    EXPECT_EQ(ReadFile("save.dat"), good);

    // Loading null empties the store, so the refused raise starts from nothing and the level must
    // still read 0. 1e30 is a finite float, which shows that the limit is lower than what the type
    // can hold.
    upgrades()->LoadFromSaveData(nullptr);
    upgrades()->AddParameter("WarehouseUpgradeParam", 1e30f);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Upgrade 'WarehouseUpgradeParam' not raised"));
    EXPECT_EQ(upgrades()->GetParameter("WarehouseUpgradeParam"), 0);
}

// The order matters here: a new key has to be stored before anything is encrypted with it.
// Otherwise this run would write a file that the next run could not open.
TEST_F(SaveFile, AKeyThatCannotBeStoredIsNeverUsed) {
    EXPECT_FALSE(eng::Prefs::HasKey("aes_key"));
    BlockPreferenceWrites();
    SaveManager::SaveData().playerMoney = 50;
    eng::LogCapture log;
    SaveManager::Save();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Game not saved: a new 'aes_key' cannot be stored"));
    EXPECT_FALSE(log.Contains("Game Saved"));
    EXPECT_FALSE(fs::exists(save())) << "nothing is encrypted under a key the next run cannot have";
    // The refused key must not linger in the preferences in memory either, where a later save in
    // this run would find and use it.
    EXPECT_FALSE(eng::Prefs::HasKey("aes_key"));
    EXPECT_EQ(SaveManager::SaveData().playerMoney, 50);
}

TEST_F(SaveFile, WithoutAStoredKeyTheOldFileIsLeftUntouched) {
    SaveRecord(Sample());
    std::string old = ReadFile("save.dat");
    // The file on disk is now under a key nobody has, and with the preferences blocked no new key
    // can be stored. Neither saving nor loading has a usable key, so both have to leave the file
    // alone.
    eng::Prefs::DeleteKey("aes_key");
    BlockPreferenceWrites();
    SaveManager::SaveData().playerMoney = 99;
    eng::LogCapture log;
    SaveManager::Save();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Game not saved"));
    EXPECT_EQ(ReadFile("save.dat"), old);
    SaveManager::Load();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "not read"));
    EXPECT_EQ(ReadFile("save.dat"), old) << "a file that cannot be judged is not set aside";
    EXPECT_EQ(SaveManager::SaveData().playerMoney, 99) << "the game goes on with its record";

    // Once a key can be stored again, the unread file is kept before a save takes its name.
    fs::remove_all(dataDir() / "prefs.json");
    // This save can make a new key, but save.dat still holds the unread old record. That file has
    // to be moved to save.dat.damaged first, or writing would destroy it.
    SaveManager::Save();
    EXPECT_TRUE(log.Contains("Game Saved"));
    EXPECT_EQ(ReadFile("save.dat.damaged"), old);
    NewRun();
    SaveManager::Load();
    EXPECT_EQ(SaveManager::SaveData().playerMoney, 99);
}

// The old key may still open the save it set aside, so it is kept before it is replaced, and a
// later damage never replaces the earlier copy.
TEST_F(SaveFile, AKeyThatDoesNotDecodeIsKeptBeforeItIsReplaced) {
    // Two ways to fail: the first text is not Base64, and the second is too short, since eight
    // Base64 characters carry at most six bytes where 32 are needed.
    for (const char* broken : {"not base64 at all", "c2hvcnQ="}) {
        SCOPED_TRACE(broken);
        SaveRecord(Sample());
        eng::Prefs::SetString("aes_key", broken);
        eng::LogCapture log;
        NewRun(); // the run's start reads the file
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "'aes_key' does not hold 32 Base64 bytes"));
        EXPECT_EQ(eng::Prefs::GetString("aes_key").size(), 44u);
    }
    // Each round must leave its own copy of the preferences: the first broken value in
    // prefs.json.damaged, the second in prefs.json.damaged.1.
    EXPECT_NE(ReadFile("prefs.json.damaged").find("not base64 at all"), std::string::npos);
    EXPECT_NE(ReadFile("prefs.json.damaged.1").find("c2hvcnQ="), std::string::npos);
    EXPECT_TRUE(fs::exists(dataDir() / "save.dat.damaged.1")) << "both saves made under the lost keys are kept";
}

TEST_F(SaveFile, ALinkLoopAtThePreferencesIsSetAsideAndTheGameSavesAgain) {
    SaveRecord(Sample());
    fs::remove(dataDir() / "prefs.json");
    // The relative target is resolved in the link's own folder, so the link points at itself.
    // Opening it fails, and a file system query that follows links can throw, which is why the
    // load is checked for exceptions.
    fs::create_symlink("prefs.json", dataDir() / "prefs.json");
    NewRun();
    eng::LogCapture log;
    EXPECT_NO_THROW(SaveManager::Load());
    // is_symlink looks at the link without following it, so this shows that the link itself was
    // moved aside.
    EXPECT_TRUE(fs::is_symlink(dataDir() / "prefs.json.damaged"));
    EXPECT_TRUE(fs::exists(dataDir() / "save.dat.damaged")) << "the save made under the unreadable key is kept";
    SaveManager::SaveData().playerMoney = 7;
    SaveManager::Save();
    EXPECT_TRUE(log.Contains("Game Saved"));
    NewRun();
    SaveManager::Load();
    EXPECT_EQ(SaveManager::SaveData().playerMoney, 7);
}

TEST_F(SaveFile, ALinkPlantedAtTheOldTemporaryNameIsNotWrittenThrough) {
    auto victim = dataDir() / "victim.txt";
    WriteFile("victim.txt", "precious");
    // Opening save.dat.tmp for writing would follow the link and overwrite victim.txt. The save
    // must not write through that name, nor may the link end up as save.dat.
    fs::create_symlink(victim, dataDir() / "save.dat.tmp");
    SaveRecord(Sample());
    EXPECT_EQ(ReadFile("victim.txt"), "precious");
    EXPECT_FALSE(fs::is_symlink(save()));
    struct stat st {};
    ASSERT_EQ(::stat(save().c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: 0600 lets the owner read and
    // write and gives nobody else access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    NewRun();
    SaveManager::Load();
    EXPECT_EQ(SaveManager::SaveData(), Sample());
}

TEST_F(SaveFile, AFileWhoseKeyWasLostIsSetAsideAndTheGameStartsFresh) {
    SaveRecord(Sample());
    // Only the key is removed and the preferences stay writable. The new run can therefore store a
    // new key, find that the file does not open with it, and set the file aside, whereas a blocked
    // store leaves the file in place.
    eng::Prefs::DeleteKey("aes_key");
    eng::LogCapture log;
    NewRun(); // the run's start reads the file
    EXPECT_EQ(SaveManager::SaveData(), GameSaveData{});
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "is damaged"));
    EXPECT_TRUE(fs::exists(dataDir() / "save.dat.damaged"));
    EXPECT_EQ(eng::Prefs::GetString("aes_key").size(), 44u) << "a new key lets the game save again";
}

TEST_F(SaveFile, AFailedWriteIsLoggedAndTheRecordStaysInMemory) {
    // A folder with something in it at the save's own name cannot be replaced by a file, so the
    // write fails while the key can still be stored.
    fs::create_directories(dataDir() / "save.dat" / "blocker");
    SaveManager::SaveData().playerMoney = 50;
    eng::LogCapture log;
    SaveManager::Save();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Game not saved"));
    EXPECT_FALSE(log.Contains("Game Saved"));
    EXPECT_EQ(SaveManager::SaveData().playerMoney, 50);
}

TEST_F(SaveFile, ResetWritesAFreshFileAndEmptiesTheUpgrades) {
    // The raised level and the money exist in memory only. Reset has to clear the store as well as
    // the record, because the next save would otherwise write the old levels back.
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
    // No Save call stands between the marks and the new run, which drops the record in memory, so
    // the flags can only come back from the file.
    NewRun();
    EXPECT_TRUE(SaveManager::IsTutorialCompleted());
    EXPECT_TRUE(SaveManager::IsContractTutorialCompleted());
}

TEST_F(SaveFile, AdvanceLevelMovesThroughWorldsAndWraps) {
    struct Case {
        std::vector<int> levels;
        int world, level, wantWorld, wantLevel;
    };
    // After the last level of the last world, play returns to the first world but skips its first
    // level: {3, 3} at world 1, level 2 gives world 0, level 1. With a first world of one level,
    // index 1 does not exist, so the result is level 0.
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
        // AdvanceLevel needs the menu's worlds to know how many levels there are, so the menu
        // starts again for each new set of worlds.
        RunMenuStart();
        SaveManager::AdvanceLevel();
        EXPECT_EQ(SaveManager::SaveData().worldIndex, c.wantWorld);
        EXPECT_EQ(SaveManager::SaveData().levelIndex, c.wantLevel);
        // Loading replaces the record in memory, so the expected level must have come from the
        // file.
        SaveManager::Load();
        EXPECT_EQ(SaveManager::SaveData().levelIndex, c.wantLevel) << "advancing saves";
    }
    // The next of the largest indices the record holds wraps like any other, never overflows.
    MakeWorlds({3, 3});
    RunMenuStart();
    for (auto [world, level, wantWorld, wantLevel] :
         {std::array{0, 2147483647, 1, 0}, {2147483647, 2147483647, 0, 1}}) {
        // Set after the menu start, which would have brought such indices back into range. Adding
        // 1 to 2147483647 would overflow an int; a level past the end of world 0 must lead to
        // world 1, level 0, and the largest world index must act like the last world, giving world
        // 0, level 1.
        SaveManager::SaveData().worldIndex = world;
        SaveManager::SaveData().levelIndex = level;
        SaveManager::AdvanceLevel();
        EXPECT_EQ(SaveManager::SaveData().worldIndex, wantWorld);
        EXPECT_EQ(SaveManager::SaveData().levelIndex, wantLevel);
    }
}

// A run that never read the file (no start, no menu) has a fresh record: writing it would wipe
// the player's progress, so the save refuses until the file has been read.
TEST_F(SaveFile, ARecordNeverReadInTheRunIsNotWritten) {
    SaveRecord(Sample());
    Restart(); // a run with no start: nothing has read the file
    // The store is made by hand because NewRun would also load the file. With the store present,
    // the missing read is the one thing that can stop the save.
    eng::GameObject::Create("Upgrades")->AddComponent<UpgradeManager>();
    const std::string before = ReadFile("save.dat");
    SaveManager::SaveData().playerMoney = 1;
    eng::LogCapture log;
    SaveManager::Save();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Game not saved: the save file has not been read in this run"));
    EXPECT_EQ(ReadFile("save.dat"), before);
    // The load overwrites the change to playerMoney with the saved record, and from then on saving
    // is allowed in this run.
    SaveManager::Load();
    EXPECT_EQ(SaveManager::SaveData(), Sample());
    SaveManager::Save();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Game Saved")) << "once read, the record is saved again";
}
