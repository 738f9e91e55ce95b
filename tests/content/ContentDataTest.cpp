// The game's data files as shipped, and the start-up refusing broken copies of them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "content/Content.h"
#include "content/Readers/BattleTuning.h"
#include "content/Readers/ChestDesign.h"
#include "content/Readers/ContractCatalogue.h"
#include "content/Readers/DataFile.h"
#include "content/Readers/EnemyDesign.h"
#include "content/Readers/FieldDesign.h"
#include "content/Readers/ItemAssets.h"
#include "content/Readers/ShopCatalogue.h"
#include "content/Readers/StartingItems.h"
#include "content/Readers/Worlds.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

// A copy of the shipped data folder in the test's private folder, to break one value at a time.
class BrokenData : public EngineFixture {
protected:
    // The base fixture is constructed first, so dataDir() can be used here. fs::copy with its
    // default options makes the folder and copies the files directly in it. It does not go down
    // into subfolders, and it throws if a file of that name is there already.
    BrokenData() : root_(dataDir() / "content") { fs::copy(content::DataRoot(), root_); }

    const fs::path& root() const { return root_; }
    // Changes one data file in the copy and leaves the shipped one alone. Calls add up: a second
    // edit of the same file starts from what the first one wrote.
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        // The input stream is a temporary, closed at the end of this statement, so the file is no
        // longer open for reading when it is opened for writing below.
        nlohmann::json j = nlohmann::json::parse(std::ifstream(root_ / file));
        change(j);
        // This stream is a temporary too: it is flushed and closed here, so a reader called next
        // sees the whole file.
        std::ofstream(root_ / file) << j.dump(4);
    }
    // The message of the DataError `read` throws, or a note that it threw none.
    static std::string ErrorOf(const std::function<void()>& read) {
        // Just DataError is turned into text. Another exception, such as one from the JSON
        // library, passes through and fails the test, so it can't be taken for a proper refusal.
        try {
            read();
        } catch (const content::DataError& e) {
            // The text is copied into the returned string before the exception object goes away.
            return e.what();
        }
        // A plain string in place of an exception lets a test compare both outcomes with the same
        // EXPECT_EQ.
        return "<no error>";
    }
    // The start of a refusal's message: the full path of the file in this test's folder, then a
    // colon and a space. The entry follows it.
    std::string In(const std::string& file) const { return (root_ / file).string() + ": "; }

private:
    fs::path root_;
};

// Every reader on the folder `root`, in the order start-up reads them.
void ReadAll(const fs::path& root) {
    // The first reader to throw ends the run, so the order decides which file is named when
    // several are broken. The item names come first because contracts, chests and starting items
    // are all checked against them.
    const content::ItemNames names = content::NamesOf(content::ReadItemChains(root));
    content::ReadContracts(root, names);
    // The levels name contracts and enemy plans, so both sets of names are handed in. The result
    // is kept because the fields are read against these worlds at the end.
    const auto worlds =
        content::ReadWorlds(root, content::ContractCatalogue::ByName(), content::ReadEnemyDesign(root).planNames);
    content::ReadShop(root, content::ContractCatalogue::ByName());
    content::ReadChestDesign(root, names);
    content::ReadStartingItems(root, names);
    // The tuning is read while the arguments are worked out, before ReadFields starts. A bad route
    // or car is therefore reported ahead of anything wrong in the fields.
    content::ReadFields(root, worlds, content::ReadBattleTuning(root, content::CarLookNames()).route);
}

// The ground for the tests below: since the untouched copy passes every reader, a refusal after
// one edit comes from that edit.
TEST_F(BrokenData, TheShippedFilesReadWithoutComplaint) {
    EXPECT_EQ(ErrorOf([&] { ReadAll(root()); }), "<no error>");
}

// Each case breaks one value in one file, runs all the readers and checks where the message points
// and what it says. Indices count from 0, so worlds[1].levels[2] is the third level of the second
// world.
TEST_F(BrokenData, EachBadValueIsRefusedWithFileEntryAndValue) {
    using J = nlohmann::json;
    // `entry` is the full path of the bad value and has to follow the file name directly. `says`
    // is a piece of the explanation and may stand anywhere in the message, which leaves the rest
    // of the wording free.
    struct Case {
        std::string file;
        std::function<void(J&)> change;
        std::string entry;
        std::string says;
    } cases[] = {
        {"worlds.json", [](J& j) { j["worlds"][1]["levels"][2]["money"] = -5; }, "worlds[1].levels[2].money",
         "-5 is below 0"},
        {"worlds.json", [](J& j) { j["worlds"][0]["levels"] = J::array(); }, "worlds[0].levels",
         "[] has 0 entries, needs at least 1"},
        // The ground's colour is each level's field's (FieldDataTest).
        {"worlds.json",
         [](J& j) {
             // The braces make a JSON array of three numbers. An unknown member is reported at the
             // object that holds it, here worlds[0], with the member's name in the explanation. A
             // missing member is reported at its own path, as in worlds[0].name below.
             j["worlds"][0]["ground"] = {0.5, 0.5, 0.5};
         },
         "worlds[0]", "unknown member 'ground'"},
        {"worlds.json", [](J& j) { j["worlds"][0].erase("name"); }, "worlds[0].name", "missing"},
        {"worlds.json", [](J& j) { j["worlds"][0]["levels"][0]["mony"] = 5; }, "worlds[0].levels[0]",
         "unknown member 'mony'"},
        // An item chain naming an item kind the game does not have.
        {"items.json", [](J& j) { j["chains"][0]["kind"] = "Rubbr"; }, "chains[0].kind",
         "unknown name 'Rubbr' (known: Ammo, Auto, Chest,"},
        {"items.json", [](J& j) { j["chains"][1]["kind"] = "Rubber"; }, "chains[1].kind",
         "\"Rubber\" has a chain already"},
        {"items.json", [](J& j) { j["chains"].erase(5); }, "chains", "the list of 8 has no chain of kind 'Water'"},
        {"items.json", [](J& j) { j["chains"][7]["icons"].push_back("X"); }, "chains[7].icons",
         "has 4 car levels, the game has 3 cars"},
        {"items.json", [](J& j) { j["chains"][2]["icons"] = J::array(); }, "chains[2].icons", "[] has 0 entries"},
        {"chests.json", [](J& j) { j["chest"]["pool"][2]["chance"] = -5; }, "chest.pool[2].chance", "-5 is below 0"},
        {"chests.json", [](J& j) { j["chest"]["pool"][0]["item"] = "Weapon9"; }, "chest.pool[0].item",
         "unknown name 'Weapon9'"},
        {"chests.json",
         [](J& j) {
             // Every entry has to go to 0, as one chance above 0 would keep the pool valid. A
             // single 0 is no error in itself, which is why the message points at the pool and not
             // at one of its entries.
             for (J& e : j["chest"]["pool"]) e["chance"] = 0;
         },
         "chest.pool", "has no entry with a chance above 0"},
        {"chests.json", [](J& j) { j["chest"]["pool"] = J::array(); }, "chest.pool", "[] has 0 entries"},
        {"chests.json", [](J& j) { j["chest"]["taps"] = 0; }, "chest.taps", "0 is below 1"},
        {"chests.json", [](J& j) { j["chest"]["pictures"].erase(2); }, "chest.pictures",
         "has 2 entries, needs at least 3"},
        {"starter.json", [](J& j) { j["car"] = "Auto0"; }, "car", "unknown name 'Auto0'"},
        {"starter.json", [](J& j) { j["gun"] = "Rubber1"; }, "gun", "is not a Weapon item"},
        {"starter.json", [](J& j) { j.erase("car"); }, "car", "missing"},
        {"convoy.json", [](J& j) { j["route"]["budget"] = 0; }, "route.budget", "0 is not a number above 0"},
        {"convoy.json", [](J& j) { j["route"]["minStep"] = -1; }, "route.minStep", "-1 is below 0"},
        {"convoy.json", [](J& j) { j["cars"][0]["speed"] = 0; }, "cars[0].speed", "0 is not a number above 0"},
        {"convoy.json", [](J& j) { j["cars"][1]["look"] = "Tank"; }, "cars[1].look", "unknown name 'Tank'"},
        {"convoy.json", [](J& j) { j["cars"][2]["guns"] = 1; }, "cars[2].guns",
         "does not match the car item, which takes 2"},
        {"convoy.json", [](J& j) { j["cars"][0]["resistance"] = 1.5; }, "cars[0].resistance", "1.5 is above 1"},
        {"convoy.json", [](J& j) { j["cars"] = J::array(); }, "cars", "[] has 0 entries"},
        // Numbers at the edge of their type, refused at their sane bound.
        {"convoy.json", [](J& j) { j["route"]["startRadius"] = 1e308; }, "route.startRadius", "1e+308 is above 60"},
        {"convoy.json", [](J& j) { j["route"]["closingDistance"] = 3e38; }, "route.closingDistance",
         "3e+38 is above 60"},
        {"convoy.json", [](J& j) { j["cars"][0]["speed"] = 3e38; }, "cars[0].speed", "3e+38 is above 1000"},
        {"convoy.json", [](J& j) { j["cars"][1]["health"] = 1e308; }, "cars[1].health", "1e+308 is above 1e+06"},
        {"contracts.json", [](J& j) { j["buttons"] = 3; }, "buttons", "3 is above 2"},
        {"contracts.json", [](J& j) { j["contracts"][0]["chance"] = 101; }, "contracts[0].chance", "101 is above 100"},
        {"contracts.json", [](J& j) { j["contracts"][0]["executor"] = "Minigun"; }, "contracts[0].executor",
         "unknown name 'Minigun'"},
        // The offer finds the gun deploys by their exact titles.
        {"contracts.json", [](J& j) { j["contracts"][1]["title"] = "Deploy Flamethrower"; }, "contracts[1].title",
         "is not \"Deploy Flamer\", the title the DeployFlamethrower executor's contract must carry"},
        {"contracts.json", [](J& j) { j["contracts"][1]["name"] = "DeployMinigun"; }, "contracts[1].name",
         "is the name of an earlier contract"},
        {"contracts.json", [](J& j) { j["contracts"][2]["requires"] = "Nope"; }, "contracts[2].requires",
         "names no contract of this file"},
        {"contracts.json", [](J& j) { j["contracts"][0]["requires"] = "DeployMortar"; }, "contracts[0].requires",
         "leads round a loop of contracts that wait for each other"},
        {"contracts.json", [](J& j) { j["contracts"][0]["items"][0]["count"] = 0; }, "contracts[0].items[0].count",
         "0 is below 1"},
        {"contracts.json", [](J& j) { j["contracts"][0]["items"][1]["item"] = "Gold1"; }, "contracts[0].items[1].item",
         "unknown name 'Gold1'"},
        {"contracts.json",
         [](J& j) {
             // The inner pair of braces makes an object with the one member "item". The case
             // relies on this contract shipping with three items: one more makes four, past the
             // limit of 3.
             j["contracts"][3]["items"].push_back({{"item", "Fuel1"}});
         },
         "contracts[3].items", "has more than 3 items"},
        {"worlds.json", [](J& j) { j["worlds"][0]["levels"][1]["contracts"][1] = "DeployLaser"; },
         "worlds[0].levels[1].contracts[1]", "unknown name 'DeployLaser'"},
        {"worlds.json", [](J& j) { j["worlds"][0]["levels"][1]["contracts"][1] = "DeployMinigun"; },
         "worlds[0].levels[1].contracts[1]", "is listed twice for this level"},
        // An offer must sell a contract the game carries out.
        {"shop.json", [](J& j) { j["items"][2]["contract"] = "Barbed Wire"; }, "items[2].contract",
         "unknown name 'Barbed Wire'"},
    };
    // The cases share one folder, so each turn has to start and end with the shipped file in
    // place.
    for (const Case& c : cases) {
        // A failed check inside the loop would otherwise show the same source line for every case;
        // the trace adds the file and entry.
        SCOPED_TRACE(c.file + ": " + c.entry);
        // The change is made to a fresh copy of the shipped file, so one case can't build on
        // another's edit of the same file.
        fs::copy_file(content::DataRoot() / c.file, root() / c.file, fs::copy_options::overwrite_existing);
        Edit(c.file, c.change);
        // All the readers run, not just the one for this file, so the case also shows that no
        // other file is blamed for the change.
        const std::string message = ErrorOf([&] { ReadAll(root()); });
        // Searching backwards from position 0 can match at the very start alone, so this asks
        // whether the message begins with the text. In the first case that is the path of
        // worlds.json, then "worlds[1].levels[2].money: ".
        EXPECT_EQ(message.rfind(In(c.file) + c.entry + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        // Puts the shipped file back. The next case may break another file, and a break left here
        // could throw first and hide it. A failed EXPECT does not leave the loop, so this runs
        // after a failed check too.
        fs::copy_file(content::DataRoot() / c.file, root() / c.file, fs::copy_options::overwrite_existing);
    }
}

TEST_F(BrokenData, AMissingFileIsNamed) {
    // Takes away one file at a time, with all the others present, and expects the whole message to
    // match, path included.
    for (const char* file : {"worlds.json", "items.json", "chests.json", "starter.json", "convoy.json",
                             "contracts.json", "shop.json", "fields.json"}) {
        SCOPED_TRACE(file);
        // Renaming keeps the content at hand, so the file can be put back without copying it
        // again.
        fs::rename(root() / file, root() / "aside");
        EXPECT_EQ(ErrorOf([&] { ReadAll(root()); }), In(file) + "cannot be read (missing?)");
        // Without this the next turn would have two files missing, and the message would name
        // whichever is read first.
        fs::rename(root() / "aside", root() / file);
    }
}

// The whole start-up, as the executable runs it, in a fresh process so nothing is loaded yet.
class BrokenStart : public BrokenData {
protected:
    // Starts the game on the broken folder in a child process and expects exit code 1 with the
    // problem on the error output. Break the data before calling this: `problem` is the text that
    // follows the file name and may be just the beginning of the explanation.
    void ExpectStartRefused(const std::string& file, const std::string& problem) {
        // In this style GoogleTest runs the test program again for the child, and the child goes
        // through this test from its start. The fixture's copy and the edit are therefore made a
        // second time, in the child's own folder. GoogleTest puts the flag back after the test.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        app::Options o;
        o.headless = true;
        // Should the broken data be accepted, the run is asked for a single frame, and its exit
        // status then fails the check.
        o.frames = 1;
        // Saves go to a folder beside the content copy, not into it.
        o.dataDir = (dataDir() / "save").string();
        // The folder in the message is the child's and differs from this process's. The match is
        // therefore made in two pieces, the temporary folder at the front and "/content/" with the
        // file at the end, and the part between them is left open.
        EXPECT_EXIT(
            {
                content::SetDataRoot(root());
                const int status = app::Run(o);
                // The fixture of this process does not get to clean up after an exit.
                std::error_code ec;
                fs::remove_all(dataDir(), ec);
                std::exit(status);
            },
            // The child process has a temporary folder of its own.
            testing::ExitedWithCode(1),
            testing::AllOf(testing::HasSubstr("convoy: " + fs::temp_directory_path().string()),
                           testing::HasSubstr("/content/" + file + ": " + problem)));
    }
};

TEST_F(BrokenStart, AMissingFileStopsTheStart) {
    // The child removes the file from its own copy as well, as it repeats this line before it
    // starts the game.
    fs::remove(root() / "worlds.json");
    ExpectStartRefused("worlds.json", "cannot be read");
}

TEST_F(BrokenStart, AChainNamingAnUnknownItemStopsTheStart) {
    Edit("items.json", [](nlohmann::json& j) { j["chains"][3]["kind"] = "Bread"; });
    ExpectStartRefused("items.json", "chains[3].kind: unknown name 'Bread'");
}

TEST_F(BrokenStart, AContractNobodyCanCarryOutStopsTheStart) {
    Edit("contracts.json", [](nlohmann::json& j) { j["contracts"][2]["executor"] = "Nobody"; });
    ExpectStartRefused("contracts.json", "contracts[2].executor: unknown name 'Nobody'");
}

// Puts an obstacle on top of an enemy base. The expected text is built from the shipped data, so
// moving the base or adding obstacles to the field doesn't break the test.
TEST_F(BrokenStart, AnEnemyBaseInsideACliffStopsTheStart) {
    std::string problem;
    Edit("fields.json", [&](nlohmann::json& j) {
        nlohmann::json& field = j["fields"]["1-4"];
        // Built before the obstacle is added: the present size is the index the new one will get.
        // With four obstacles, 0 to 3, the message has to name obstacles[4]. The base's position
        // appears as dump() writes it, on one line.
        problem = "fields.1-4.enemyBases[1]: " + field["enemyBases"][1].dump() + " stands inside obstacles[" +
                  std::to_string(field["obstacles"].size()) + "]";
        // The block takes the base's own position and measures 3 each way, so the base is inside
        // it whatever its coordinates are.
        field["obstacles"].push_back({{"at", field["enemyBases"][1]}, {"size", {3, 3, 3}}});
    });
    // `problem` is filled in while Edit runs, so this has to come after it. The child works out
    // the same text from the same shipped file.
    ExpectStartRefused("fields.json", problem);
}

TEST_F(BrokenStart, ANegativeChestChanceStopsTheStart) {
    Edit("chests.json", [](nlohmann::json& j) { j["chest"]["pool"][1]["chance"] = -1; });
    ExpectStartRefused("chests.json", "chest.pool[1].chance: -1 is below 0");
}

} // namespace

namespace {
TEST_F(BrokenStart, ABaseThatCouldNeverFallStopsTheStart) {
    // The bound is strict: 0 itself is refused, not just the numbers below it.
    Edit("battle.json", [](auto& j) { j["playerBase"]["startHealth"] = 0; });
    ExpectStartRefused("battle.json", "playerBase.startHealth: 0 is not a number above 0");
}

TEST_F(BrokenStart, AnUpgradeLevelWorthNothingStopsTheStart) {
    // Zero is refused here as well, though this reader words it "is not above 0", without "a
    // number"; the texts are not interchangeable.
    Edit("upgrades.json", [](auto& j) { j["upgrades"][2]["step"] = 0; });
    ExpectStartRefused("upgrades.json", "upgrades[2].step: 0 is not above 0");
}
} // namespace

namespace {
TEST_F(BrokenStart, ARepeatingWaveWithoutAWaitStopsTheStart) {
    // The third wave of the first plan. A delay of 0 would leave no time between one spawn and the
    // next.
    Edit("enemies.json", [](auto& j) { j["plans"][0]["waves"][2]["delayAfterSpawn"] = 0; });
    ExpectStartRefused("enemies.json", "plans[0].waves[2].delayAfterSpawn: 0 is not a number above 0");
}
} // namespace

namespace {
// A range or factor that passed the reader would reach the battle: a NaN in the cell layout, a
// level that never ends. Each is refused at its sane bound, the member named.
TEST_F(BrokenStart, AGunRangeWiderThanTheFieldStopsTheStart) {
    // 1e308 is an ordinary finite double but far above the largest float, about 3.4e38, so it
    // would become infinite once narrowed. The message quotes it as written, and so shows that it
    // was compared before that.
    Edit("weapons.json", [](auto& j) { j["guns"]["minigun"]["range"] = 1e308; });
    ExpectStartRefused("weapons.json", "guns.minigun.range: 1e+308 is above 60");
}

TEST_F(BrokenStart, ARadiusFactorBeyondReasonStopsTheStart) {
    // 3e38 still fits a float, so a test for infinity alone would let it through. Multiplied by
    // 1.2 it would be 3.6e38, past the largest float.
    Edit("battle.json", [](auto& j) { j["modifiers"]["plusRadius"] = 3e38; });
    ExpectStartRefused("battle.json", "modifiers.plusRadius: 3e+38 is above 10");
}

// Nested a hundred thousand deep, the file is refused before it is parsed, its member named,
// and never quoted.
TEST_F(BrokenStart, ADeeplyNestedFileStopsTheStartNamingTheMember) {
    // The brackets balance, so the text is well-formed JSON and depth is the one thing to refuse
    // it for.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The text before the first bracket is 31 bytes long and opens three objects. Counting bytes
    // from 0, the brackets start at 31 and the 62nd is at 92. It opens level 3 + 62 = 65, the
    // first past 64, which is where the message puts the error.
    std::ofstream(root() / "weapons.json") << R"({"guns": {"minigun": {"range": )" << deep << "}}}";
    // The expected path is cut short too. It starts at 18 characters and grows by 3 a turn, so it
    // stops after 28 turns at 102, the first length above 100. The "..." added below stands for
    // the rest of the path.
    std::string member = "guns.minigun.range";
    while (member.size() <= 100) member += "[0]";
    ExpectStartRefused("weapons.json", member + "...: is nested deeper than 64 levels at byte 92");
}
} // namespace
