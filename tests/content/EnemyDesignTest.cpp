// The enemy side's data file as shipped, and the refusals of values that would break a battle.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <tuple>

#include <nlohmann/json.hpp>

#include "content/Readers/ContractCatalogue.h"
#include "content/Readers/DataError.h"
#include "content/Readers/DataFile.h"
#include "content/Readers/EnemyDesign.h"
#include "content/Readers/Worlds.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using J = nlohmann::json;

namespace {
class EnemyData : public EngineFixture {
protected:
    EnemyData() : root_(dataDir() / "content") { fs::copy(content::DataRoot(), root_); }

    // enemies.json changed by `change` and read; the refusal's message, or "<no error>".
    std::string ReadWith(const std::function<void(J&)>& change) {
        fs::copy_file(content::DataRoot() / "enemies.json", root_ / "enemies.json",
                      fs::copy_options::overwrite_existing);
        J j = J::parse(std::ifstream(root_ / "enemies.json"));
        change(j);
        std::ofstream(root_ / "enemies.json") << j.dump(4);
        try {
            content::ReadEnemyDesign(root_, content::ReadWorlds(root_, content::ContractCatalogue::ByName()));
        } catch (const content::DataError& e) {
            return e.what();
        }
        return "<no error>";
    }

private:
    fs::path root_;
};

TEST_F(EnemyData, TheShippedFileGivesEveryLevelItsBasesAndEachWorldMoreBasesAtItsEndAndANewUnit) {
    ASSERT_EQ(ReadWith([](J&) {}), "<no error>");
    const content::EnemyDesign& design = content::EnemyDesign::Loaded();
    const auto worlds = content::ReadWorlds(content::DataRoot(), content::ContractCatalogue::ByName());
    ASSERT_EQ(design.worlds.size(), worlds.size());
    // How hard a level is, the bot's win rate tells (docs/balance.md); the file's shape says
    // that a world's last level has the most bases and each world sends a unit kind new to it.
    // A unit kind is its look with its values.
    using Kind = std::tuple<const eng::Template*, float, float>;
    std::set<Kind> seen;
    for (size_t w = 0; w < worlds.size(); ++w) {
        std::set<Kind> units;
        for (size_t l = 0; l < worlds[w].levels.size(); ++l) {
            const auto& bases = design.worlds[w][l].bases;
            ASSERT_FALSE(bases.empty());
            EXPECT_LE(bases.size(), design.worlds[w].back().bases.size()) << "no level has more bases than the last";
            for (const auto& base : bases) {
                const std::vector<EnemyWave> waves = design.WavesOf(base);
                ASSERT_FALSE(waves.empty());
                EXPECT_GT(waves.back().DelayAfterSpawn, 0);
                for (const EnemyWave& wave : waves)
                    for (const auto& entry : wave.Params) {
                        EXPECT_NE(entry.EnemyTemplate, nullptr);
                        units.insert({entry.EnemyTemplate, entry.Health, entry.Speed});
                    }
            }
        }
        EXPECT_GT(design.worlds[w].back().bases.size(), design.worlds[w].front().bases.size())
            << "world " << w + 1 << " ends with more bases than it starts with";
        bool somethingNew = false;
        for (const Kind& unit : units) somethingNew |= seen.insert(unit).second;
        EXPECT_TRUE(somethingNew) << "world " << w + 1 << " sends a unit kind no world before it did";
    }
}

TEST_F(EnemyData, ValuesThatWouldBreakABattleAreRefusedWithTheirEntry) {
    struct Case {
        std::function<void(J&)> change;
        std::string says;
    } cases[] = {
        // The last wave repeats: with no wait it would release without end.
        {[](J& j) { j["plans"][0]["waves"][2]["delayAfterSpawn"] = 0; },
         "plans[0].waves[2].delayAfterSpawn: 0 is not a number above 0"},
        {[](J& j) { j["plans"][0]["waves"][0]["delayAfterSpawn"] = -1; }, "plans[0].waves[0].delayAfterSpawn: -1"},
        {[](J& j) { j["plans"][1]["waves"] = J::array(); }, "plans[1].waves: [] has 0 entries"},
        {[](J& j) { j["worlds"][0]["levels"][0]["bases"][0]["loot"] = J::array(); },
         "worlds[0].levels[0].bases[0].loot: [] has 0 entries"},
        {[](J& j) { j["worlds"][0]["levels"][4]["bases"][1]["loot"][1] = 0; },
         "worlds[0].levels[4].bases[1].loot[1]: 0 is not a number above 0"},
        {[](J& j) { j["worlds"][1]["levels"][0]["bases"] = J::array(); },
         "worlds[1].levels[0].bases: [] has 0 entries"},
        {[](J& j) { j["worlds"][0]["levels"][0]["bases"][0]["health"] = 0; },
         "worlds[0].levels[0].bases[0].health: 0 is not a number above 0"},
        {[](J& j) { j["units"][0]["health"] = 0; }, "units[0].health: 0 is not a number above 0"},
        {[](J& j) { j["units"][1]["chanceToDrop"] = 1.5; }, "units[1].chanceToDrop: 1.5 is above 1"},
        {[](J& j) { j["units"][2]["look"] = "ghost"; }, "units[2].look: unknown name 'ghost'"},
        {[](J& j) { j["plans"][0]["waves"][0]["enemies"][0]["unit"] = "nobody"; },
         "plans[0].waves[0].enemies[0].unit: unknown name 'nobody'"},
        {[](J& j) { j["plans"][0]["waves"][0]["enemies"][0]["count"] = -1; },
         "plans[0].waves[0].enemies[0].count: -1 is below 0"},
        {[](J& j) { j["units"][1]["name"] = "walker"; }, "units[1].name: \"walker\" is given twice"},
        {[](J& j) { j["worlds"][0]["levels"].erase(2); }, "worlds[0].levels: "},
        {[](J& j) {
             j["worlds"][0]["levels"][0]["bases"][0]["at"] = {0, 2};
         },
         "worlds[0].levels[0].bases[0].at[1]: 2 is below 12"},
    };
    for (const Case& c : cases) {
        const std::string message = ReadWith(c.change);
        SCOPED_TRACE(message);
        EXPECT_NE(message.find("enemies.json: " + c.says), std::string::npos) << c.says;
    }
}
} // namespace
