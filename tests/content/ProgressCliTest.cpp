// The executable as a player runs it, on a data folder prepared by the test.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/Templates/LevelTemplates.h"
#include "game/Gameplay/Save/EncryptionKeys.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/OpenSsl.h"

namespace fs = std::filesystem;

namespace {
// Runs the built program in a child process, so a test and the game share nothing but the data
// folder: the save goes in before the run, and the dump and log are read after it.
class ProgressCli : public EngineFixture {
protected:
    // Returns the status from std::system, where 0 means a clean exit. Paths are quoted for the
    // shell so that spaces survive, and stderr is dropped, which is why tests read the log file
    // instead.
    int RunMenu() {
        std::string cmd = std::string("'") + CONVOY_BINARY + "' --headless --scene Menu --frames 5 --data-dir '" +
                          dataDir().string() + "' --dump-state '" + (dataDir() / "s.json").string() + "' 2>/dev/null";
        return std::system(cmd.c_str());
    }
    // Parsing throws if the dump is absent or malformed, so assert that RunMenu succeeded first.
    nlohmann::json Dump() const { return nlohmann::json::parse(std::ifstream(dataDir() / "s.json")); }
    // Reads the bytes unchanged; a file that does not open gives an empty string.
    std::string Read(const std::string& name) const {
        std::ifstream in(dataDir() / name, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The text of the active label on the object of that name, as the dump lists it.
    static std::string Label(const nlohmann::json& dump, const std::string& object) {
        for (const auto& o : dump["objects"])
            if (o["name"] == object && o.contains("state") && o["state"].contains("Text"))
                return o["state"]["Text"]["text"];
        // A readable marker makes the comparison fail with the label's name in the message.
        return "<no label " + object + ">";
    }
};
} // namespace

TEST_F(ProgressCli, ASaveMadeWithOpensslOpensTheMenuOnItsWorldAndLevel) {
    ASSERT_TRUE(openssl_tool::Find()) << "openssl is not on PATH";
    // The temporary stream closes at the end of this statement, so the text is fully on disk
    // before openssl reads it.
    std::ofstream(dataDir() / "plain.json")
        << R"({"worldIndex": 1, "levelIndex": 1, "playerMoney": 75, "tutorialCompleted": true,
                                            "contractTutorialCompleted": true})";
    // The keys go to this data folder's preferences, as the game would have made them.
    ASSERT_TRUE(openssl_tool::Aes256Cbc(false, EncryptionKeys::GetKey(), EncryptionKeys::GetIV(),
                                        dataDir() / "plain.json", dataDir() / "save.dat"));
    ASSERT_EQ(RunMenu(), 0);
    auto dump = Dump();
    const WorldConfig* second = content::Worlds().at(1);
    EXPECT_EQ(Label(dump, "WorldText"), second->worldName);
    // Indices in the save count from 0, so levelIndex 1 is shown as area 2.
    EXPECT_EQ(Label(dump, "LevelText"), "AREA 2/" + std::to_string(second->levelsLists.size()));
    EXPECT_EQ(Label(dump, "MoneyText"), "75");
    EXPECT_EQ(dump["saveRecord"]["worldIndex"], 1);
    EXPECT_EQ(dump["balances"]["money"], 75);
}

TEST_F(ProgressCli, ADamagedSaveIsSetAsideAndTheGameRunsOnAFreshRecord) {
    // These 34 bytes are not a whole number of 16-byte AES blocks, so CBC decryption has to fail.
    std::ofstream(dataDir() / "save.dat", std::ios::binary) << "not a save at all, just some bytes";
    ASSERT_EQ(RunMenu(), 0);
    auto dump = Dump();
    EXPECT_EQ(dump["saveRecord"]["worldIndex"], 0);
    EXPECT_EQ(dump["balances"]["money"], 0);
    EXPECT_EQ(dump["scene"], "Tutorial") << "a fresh record has not been through the tutorial";
    // The unreadable file is kept byte for byte under a new name, so starting afresh does not
    // destroy it.
    EXPECT_EQ(Read("save.dat.damaged"), "not a save at all, just some bytes");
    std::string log = Read("convoy.log");
    EXPECT_NE(log.find("[error] Save file"), std::string::npos) << log;
    EXPECT_NE(log.find("cannot be decrypted"), std::string::npos) << log;
}

TEST(Worlds, TwoWorldsOfThreeLevelsEachWithItsOwnTemplate) {
    const auto& worlds = content::Worlds();
    ASSERT_GE(worlds.size(), 2u);
    // Lives outside the world loop, so a template used again in a different world is caught as
    // well as one repeated within a world.
    std::vector<const eng::Template*> seen;
    for (const WorldConfig* w : worlds) {
        EXPECT_FALSE(w->worldName.empty());
        EXPECT_FALSE(w->worldSprite.empty());
        // A lower bound, so adding levels or worlds does not break the test.
        ASSERT_GE(w->levelsLists.size(), 3u);
        for (const LevelConfig* l : w->levelsLists) {
            ASSERT_NE(l->levelTemplate, nullptr);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), l->levelTemplate), 0);
            seen.push_back(l->levelTemplate);
            EXPECT_GT(content::RewardOf(l).money, 0);
        }
    }
}
