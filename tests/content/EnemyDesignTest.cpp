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
#include "content/Templates/EnemyBaseBuilding.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using J = nlohmann::json;

namespace {
class EnemyData : public EngineFixture {
protected:
    // The whole data folder is copied, because reading the enemies needs the worlds beside them;
    // changes are made only in the copy.
    EnemyData() : root_(dataDir() / "content") { fs::copy(content::DataRoot(), root_); }

    // `file` (enemies.json or worlds.json) changed by `change`, and both read; the refusal's
    // message, or "<no error>".
    std::string ReadWith(const std::string& file, const std::function<void(J&)>& change) {
        for (const char* name : {"enemies.json", "worlds.json"})
            fs::copy_file(content::DataRoot() / name, root_ / name, fs::copy_options::overwrite_existing);
        J j = J::parse(std::ifstream(root_ / file));
        change(j);
        std::ofstream(root_ / file) << j.dump(4);
        try {
            const content::EnemyDesign design = content::ReadEnemyDesign(root_);
            content::ReadWorlds(root_, content::ContractCatalogue::ByName(), design.planNames);
        } catch (const content::DataError& e) {
            return e.what();
        }
        return "<no error>";
    }

private:
    fs::path root_;
};

TEST_F(EnemyData, TheShippedFileGivesEveryLevelItsBasesAndEachWorldMoreBasesAtItsEndAndANewUnit) {
    ASSERT_EQ(ReadWith("enemies.json", [](J&) {}), "<no error>");
    const content::EnemyDesign& design = content::EnemyDesign::Loaded();
    const auto& worlds = content::WorldDesigns();
    // How hard a level is, the bot's win rate tells (docs/balance.md); the file's shape says
    // that a world's last level has the most bases and each world sends a unit kind new to it.
    // A unit kind is its look with its values.
    using Kind = std::tuple<const eng::Template*, float, float>;
    std::set<Kind> seen;
    for (size_t w = 0; w < worlds.size(); ++w) {
        std::set<Kind> units;
        for (size_t l = 0; l < worlds[w].levels.size(); ++l) {
            const auto& bases = worlds[w].levels[l].bases;
            ASSERT_FALSE(bases.empty());
            EXPECT_LE(bases.size(), worlds[w].levels.back().bases.size()) << "no level has more bases than the last";
            for (const auto& base : bases) {
                const std::vector<EnemyWave> waves = content::EnemyWavesOf(design, base);
                ASSERT_FALSE(waves.empty());
                EXPECT_GT(waves.back().DelayAfterSpawn, 0);
                for (const EnemyWave& wave : waves)
                    for (const auto& entry : wave.Params) {
                        EXPECT_NE(entry.EnemyTemplate, nullptr);
                        units.insert({entry.EnemyTemplate, entry.Health, entry.Speed});
                    }
            }
        }
        EXPECT_GT(worlds[w].levels.back().bases.size(), worlds[w].levels.front().bases.size())
            << "world " << w + 1 << " ends with more bases than it starts with";
        bool somethingNew = false;
        for (const Kind& unit : units) somethingNew |= seen.insert(unit).second;
        EXPECT_TRUE(somethingNew) << "world " << w + 1 << " sends a unit kind no world before it did";
    }
}

TEST_F(EnemyData, ValuesThatWouldBreakABattleAreRefusedWithTheirEntry) {
    struct Case {
        std::string file;
        std::function<void(J&)> change;
        std::string says;
    } cases[] = {
        // The last wave repeats: with no wait it would release without end.
        {"enemies.json", [](J& j) { j["plans"][0]["waves"][2]["delayAfterSpawn"] = 0; },
         "plans[0].waves[2].delayAfterSpawn: 0 is not a number above 0"},
        {"enemies.json", [](J& j) { j["plans"][0]["waves"][0]["delayAfterSpawn"] = -1; },
         "plans[0].waves[0].delayAfterSpawn: -1"},
        {"enemies.json", [](J& j) { j["plans"][1]["waves"] = J::array(); }, "plans[1].waves: [] has 0 entries"},
        {"enemies.json", [](J& j) { j["units"][0]["health"] = 0; }, "units[0].health: 0 is not a number above 0"},
        {"enemies.json", [](J& j) { j["units"][1]["chanceToDrop"] = 1.5; }, "units[1].chanceToDrop: 1.5 is above 1"},
        {"enemies.json", [](J& j) { j["units"][2]["look"] = "ghost"; }, "units[2].look: unknown name 'ghost'"},
        {"enemies.json", [](J& j) { j["plans"][0]["waves"][0]["enemies"][0]["unit"] = "nobody"; },
         "plans[0].waves[0].enemies[0].unit: unknown name 'nobody'"},
        {"enemies.json", [](J& j) { j["plans"][0]["waves"][0]["enemies"][0]["count"] = -1; },
         "plans[0].waves[0].enemies[0].count: -1 is below 0"},
        {"enemies.json", [](J& j) { j["units"][1]["name"] = "walker"; }, "units[1].name: \"walker\" is given twice"},
        // A level's enemy bases stand in its own entry of worlds.json.
        {"worlds.json", [](J& j) { j["worlds"][0]["levels"][0]["bases"][0]["loot"] = J::array(); },
         "worlds[0].levels[0].bases[0].loot: [] has 0 entries"},
        {"worlds.json", [](J& j) { j["worlds"][0]["levels"][4]["bases"][1]["loot"][1] = 0; },
         "worlds[0].levels[4].bases[1].loot[1]: 0 is not a number above 0"},
        {"worlds.json", [](J& j) { j["worlds"][1]["levels"][0]["bases"] = J::array(); },
         "worlds[1].levels[0].bases: [] has 0 entries"},
        {"worlds.json", [](J& j) { j["worlds"][0]["levels"][0]["bases"][0]["health"] = 0; },
         "worlds[0].levels[0].bases[0].health: 0 is not a number above 0"},
        // Where a base stands is its level's field's: FieldDataTest refuses a place out of range.
        {"worlds.json", [](J& j) { j["worlds"][0]["levels"][1]["bases"][0]["plan"] = "nothing"; },
         "worlds[0].levels[1].bases[0].plan: unknown name 'nothing'"},
        // A level is known by its name.
        {"worlds.json", [](J& j) { j["worlds"][1]["levels"][3]["name"] = "1-2"; },
         "worlds[1].levels[3].name: \"1-2\" is the name of an earlier level"},
        {"worlds.json", [](J& j) { j["worlds"][0]["levels"][2].erase("name"); }, "worlds[0].levels[2].name"},
    };
    for (const Case& c : cases) {
        const std::string message = ReadWith(c.file, c.change);
        SCOPED_TRACE(message);
        EXPECT_NE(message.find(c.file + ": " + c.says), std::string::npos) << c.says;
    }
}
} // namespace
