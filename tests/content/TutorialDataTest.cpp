// data/tutorial.json as shipped, and broken copies of it refused with file, entry and value.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "content/Readers/DataFile.h"
#include "content/Readers/ItemAssets.h"
#include "content/Readers/TutorialDesign.h"
#include "content/Scenes/BoardScene.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

class TutorialData : public EngineFixture {
protected:
    // The message of the DataError reading a copy of tutorial.json changed by `change` throws.
    std::string ErrorOf(const std::function<void(nlohmann::json&)>& change) {
        // Each call starts from the shipped file and writes to the test's own folder, so changes
        // never add up and the shipped data stays untouched.
        nlohmann::json j = nlohmann::json::parse(std::ifstream(content::DataRoot() / "tutorial.json"));
        change(j);
        std::ofstream(dataDir() / "tutorial.json") << j.dump(4);
        try {
            // Item names and the slot count come from the real content; only the tutorial file is
            // the altered copy.
            content::ReadTutorialDesign(dataDir(), content::ItemAssets::Names(), content::BoardScene::kSlots);
        } catch (const content::DataError& e) {
            // Only DataError becomes text. Any other exception escapes and fails the test.
            return e.what();
        }
        return "<no error>";
    }
};

TEST_F(TutorialData, TheShippedFileGivesAChestWhosePoolMakesPairs) {
    // An empty change proves the copying itself causes no error, so the refusals in the next test
    // come from their edits.
    EXPECT_EQ(ErrorOf([](nlohmann::json&) {}), "<no error>");
    const content::TutorialDesign& design = content::TutorialDesign::Loaded();
    ASSERT_EQ(design.chest.design.pool.size(), 1u) << "one kind only: any two items of it are a pair";
    EXPECT_GE(design.chest.design.itemsPerTap, 2) << "the first tap already gives a pair";
    EXPECT_GT(design.contracts.topUpTo, 0);
}

TEST_F(TutorialData, EachBadValueIsRefusedWithEntryAndValue) {
    using J = nlohmann::json;
    // The entry is the path the message must name, and says is a piece of its explanation. An
    // unknown member is reported under the object that holds it, so topUp appears under contracts.
    // A pool with no usable chance is reported on the pool, not on one of its entries.
    struct Case {
        std::function<void(J&)> change;
        std::string entry, says;
    } cases[] = {
        {[](J& j) { j["chest"]["slot"] = 16; }, "chest.slot", "16 is above 15"},
        {[](J& j) { j["chest"]["pool"][0]["item"] = "Rubber9"; }, "chest.pool[0].item", "unknown name 'Rubber9'"},
        {[](J& j) { j["chest"]["pool"][0]["chance"] = 0; }, "chest.pool", "no entry with a chance above 0"},
        {[](J& j) { j["chest"]["taps"] = 0; }, "chest.taps", "0 is below 1"},
        {[](J& j) { j["mergeHint"]["travelSeconds"] = 0; }, "mergeHint.travelSeconds", "0"},
        {[](J& j) { j["contracts"]["pointerSpeed"] = -2; }, "contracts.pointerSpeed", "-2"},
        // The markers and guide points stand in the first level's field (FieldDataTest).
        {[](J& j) { j["path"]["markers"] = J::array(); }, "path", "unknown member 'markers'"},
        {[](J& j) { j["path"]["markerSize"] = 0.1; }, "path.markerSize", "0.1 is below 0.5"},
        {[](J& j) { j["contracts"]["topUpTo"] = -1; }, "contracts.topUpTo", "-1 is below 0"},
        {[](J& j) { j["contracts"]["topUp"] = 5; }, "contracts", "unknown member 'topUp'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string message = ErrorOf(c.change);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: file path, then entry, as in "tutorial.json: chest.slot: ".
        EXPECT_EQ(message.rfind((dataDir() / "tutorial.json").string() + ": " + c.entry + ": ", 0), 0u) << message;
        // The explanation may stand anywhere in the message, which leaves room for wording around
        // it.
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
}

} // namespace
