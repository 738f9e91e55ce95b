// The game's data files as shipped, and the start-up refusing broken copies of them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "content/BattleTuning.h"
#include "content/Content.h"
#include "content/DataFile.h"
#include "content/Worlds.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

// A copy of the shipped data folder in the test's private folder, to break one value at a time.
class BrokenData : public EngineFixture {
protected:
    BrokenData() : root_(dataDir() / "content") { fs::copy(content::DataRoot(), root_); }

    const fs::path& root() const { return root_; }
    void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json j = nlohmann::json::parse(std::ifstream(root_ / file));
        change(j);
        std::ofstream(root_ / file) << j.dump(4);
    }
    // The message of the DataError `read` throws, or a note that it threw none.
    static std::string ErrorOf(const std::function<void()>& read) {
        try {
            read();
        } catch (const content::DataError& e) {
            return e.what();
        }
        return "<no error>";
    }
    std::string In(const std::string& file) const { return (root_ / file).string() + ": "; }

private:
    fs::path root_;
};

TEST_F(BrokenData, TheShippedFilesReadWithoutComplaint) {
    EXPECT_EQ(ErrorOf([&] { content::ReadWorlds(root()); }), "<no error>");
    EXPECT_EQ(ErrorOf([&] { content::ReadBattleTuning(root()); }), "<no error>");
}

TEST_F(BrokenData, WorldsAreRefusedWithFileEntryAndValue) {
    struct Case {
        std::function<void(nlohmann::json&)> change;
        std::string message;
    } cases[] = {
        {[](auto& j) { j["worlds"][1]["levels"][2]["money"] = -5; }, "worlds[1].levels[2].money: -5 is below 0"},
        {[](auto& j) { j["worlds"][0]["levels"] = nlohmann::json::array(); },
         "worlds[0].levels: [] has 0 entries, needs at least 1"},
        {[](auto& j) {
             j["worlds"][0]["ground"] = {0.5, 0.5};
         },
         "worlds[0].ground: [0.5,0.5] has 2 entries"},
        {[](auto& j) { j["worlds"][0].erase("name"); }, "worlds[0].name: missing"},
        {[](auto& j) { j["worlds"][0]["levels"][0]["mony"] = 5; }, "worlds[0].levels[0]: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        fs::copy_file(content::DataRoot() / "worlds.json", root() / "worlds.json",
                      fs::copy_options::overwrite_existing);
        Edit("worlds.json", c.change);
        std::string message = ErrorOf([&] { content::ReadWorlds(root()); });
        EXPECT_EQ(message.rfind(In("worlds.json") + c.message, 0), 0u) << message;
    }
}

TEST_F(BrokenData, RouteAndCarValuesAreRefusedWithFileEntryAndValue) {
    struct Case {
        std::function<void(nlohmann::json&)> change;
        std::string message;
    } cases[] = {
        {[](auto& j) { j["route"]["budget"] = 0; }, "route.budget: 0 is not a number above 0"},
        {[](auto& j) { j["route"]["minStep"] = -1; }, "route.minStep: -1 is below 0"},
        {[](auto& j) { j["cars"][0]["speed"] = 0; }, "cars[0].speed: 0 is not a number above 0"},
        {[](auto& j) { j["cars"][1]["look"] = "Tank"; }, "cars[1].look: "},
        {[](auto& j) { j["cars"][2]["guns"] = 1; }, "cars[2].guns: 1 does not match the car item, which takes 2"},
        {[](auto& j) { j["cars"][0]["resistance"] = 1.5; }, "cars[0].resistance: 1.5 is above 1"},
        {[](auto& j) { j["cars"].erase(2); }, "cars: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        fs::copy_file(content::DataRoot() / "convoy.json", root() / "convoy.json",
                      fs::copy_options::overwrite_existing);
        Edit("convoy.json", c.change);
        std::string message = ErrorOf([&] { content::ReadBattleTuning(root()); });
        EXPECT_EQ(message.rfind(In("convoy.json") + c.message, 0), 0u) << message;
    }
}

TEST_F(BrokenData, AMissingFileIsNamed) {
    fs::remove(root() / "worlds.json");
    EXPECT_EQ(ErrorOf([&] { content::ReadWorlds(root()); }), In("worlds.json") + "cannot be read (missing?)");
}

// The whole start-up, as the executable runs it, in a fresh process so nothing is loaded yet.
class BrokenStart : public BrokenData {
protected:
    void ExpectStartRefused(const std::string& file, const std::string& problem) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        app::Options o;
        o.headless = true;
        o.frames = 1;
        o.dataDir = (dataDir() / "save").string();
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

TEST_F(BrokenStart, AMissingFileStopsTheStartWithItsName) {
    fs::remove(root() / "worlds.json");
    ExpectStartRefused("worlds.json", "cannot be read");
}

} // namespace
