// The executable as a player runs it: a save with bought upgrades, the menu's START tapped
// through an input file, and the next battle read from the state dump.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/Gameplay/Save/EncryptionKeys.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"
#include "tests/support/OpenSsl.h"

namespace fs = std::filesystem;

namespace {
class BattleCli : public EngineFixture {
protected:
    // A run of `frames` frames in its own data folder; returns its state dump.
    nlohmann::json Run(const fs::path& dir, int frames, const std::string& extra = "") {
        fs::path dump = dir / "dump.json";
        std::string cmd = std::string("'") + CONVOY_BINARY + "' --headless --scene Menu --frames " +
                          std::to_string(frames) + " --data-dir '" + dir.string() + "' --dump-state '" + dump.string() +
                          "' " + extra + " 2>/dev/null";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream in(dump);
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }
    // The battle after START is tapped where the menu's dump shows it.
    nlohmann::json NextBattle(const fs::path& dir) {
        nlohmann::json menu = Run(dir, 3);
        std::vector<float> at;
        for (const auto& o : menu["objects"])
            if (o["name"] == "StartButton") at = o["position"].get<std::vector<float>>();
        EXPECT_EQ(at.size(), 3u) << "the menu shows its START";
        if (at.size() != 3) return {};
        std::ofstream(dir / "start.txt") << "5 down " << at[0] << " " << at[1] << "\n6 up " << at[0] << " " << at[1]
                                         << "\n";
        nlohmann::json battle = Run(dir, 20, "--input '" + (dir / "start.txt").string() + "'");
        EXPECT_EQ(battle["scene"], "GameScene");
        return battle;
    }
};
} // namespace

TEST_F(BattleCli, ASaveWithTheBaseHealthUpgradeBoughtStartsTheBattleWithAStrongerBase) {
    ASSERT_TRUE(openssl_tool::Find()) << "openssl is not on PATH";
    fs::path fresh = dataDir() / "fresh", bought = dataDir();
    finished_tutorial::WriteSave(fresh);
    std::ofstream(bought / "plain.json")
        << R"({"tutorialCompleted": true, "upgrades": [{"key": "BaseHealthUpgradeParam", "value": 2}]})";
    ASSERT_TRUE(openssl_tool::Aes256Cbc(false, EncryptionKeys::GetKey(), EncryptionKeys::GetIV(), bought / "plain.json",
                                        bought / "save.dat"));

    nlohmann::json before = NextBattle(fresh)["battle"]["playerBase"];
    nlohmann::json after = NextBattle(bought)["battle"]["playerBase"];
    ASSERT_TRUE(before.contains("maxHealth")) << before;
    ASSERT_TRUE(after.contains("maxHealth")) << after;
    EXPECT_GT(after["maxHealth"].get<float>(), before["maxHealth"].get<float>());
    EXPECT_EQ(after["health"], after["maxHealth"]) << "the stronger base starts full";
    EXPECT_TRUE(after["screen"].is_array());
}
