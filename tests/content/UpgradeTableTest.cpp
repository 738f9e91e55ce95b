/*
 * Builds small upgrade tables as JSON text, feeds them to the table reader, and checks the curves
 * it returns and the messages it throws. `Table` joins three entries, `Read` wraps the text as a
 * source named upgrades.json, and `ErrorOf` turns a refusal into a string to compare. The first
 * test leaves these helpers aside and looks up upgrades in the table the game itself loads.
 */
#include <gtest/gtest.h>

#include "content/Readers/DataFile.h"
#include "content/Readers/UpgradeTable.h"

namespace {
// The arguments' places are the indexes in the error messages: warehouse is upgrades[0], health
// upgrades[1] and turret upgrades[2]. An entry put in another's place is reported under that
// place's index.
std::string Table(const std::string& warehouse, const std::string& health, const std::string& turret) {
    return R"({"upgrades": [)" + warehouse + "," + health + "," + turret + "]}";
}
const std::string kWarehouse = R"({"key": "WarehouseUpgradeParam", "startValue": 12, "step": 1, "costs": [1, 2]})";
const std::string kHealth = R"({"key": "BaseHealthUpgradeParam", "startValue": 1, "step": 0.25, "costs": [1, 2]})";
const std::string kTurret = R"({"key": "TurretDamageUpgradeParam", "startValue": 1, "step": 0.2, "costs": [3]})";

std::vector<UpgradeCurve> Read(const std::string& text) {
    auto source = std::make_shared<content::DataSource>();
    source->path = "upgrades.json";
    source->json = nlohmann::json::parse(text);
    return content::ReadUpgradeTable(content::DataEntry(source));
}

// An empty string means the text was read without a DataError. Only that type is caught, so
// malformed JSON, which throws from the parse in `Read`, escapes and fails the calling test.
std::string ErrorOf(const std::string& text) {
    try {
        Read(text);
    } catch (const content::DataError& e) {
        return e.what();
    }
    return "";
}
} // namespace

TEST(UpgradeTable, TheShippedTableHasEveryBattleUpgradeAndTheFirstLevelAlreadyCounts) {
    for (const char* key : {kWarehouseUpgradeParam, kBaseHealthUpgradeParam, kTurretDamageUpgradeParam}) {
        const UpgradeCurve* c = content::FindUpgrade(key);
        ASSERT_NE(c, nullptr) << key;
        EXPECT_GT(c->Levels(), 0) << key;
        EXPECT_GT(c->ValueAt(1), c->ValueAt(0)) << key;
    }
    EXPECT_EQ(content::FindUpgrade("NoSuchUpgrade"), nullptr);
}

TEST(UpgradeTable, AGoodTableIsReadInOrderWithItsValues) {
    auto table = Read(Table(kWarehouse, kHealth, kTurret));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1].key, kBaseHealthUpgradeParam);
    // Two steps of 0.25 above the start value of 1: 1 + 2 * 0.25 = 1.5.
    EXPECT_FLOAT_EQ(table[1].ValueAt(2), 1.5f);
    EXPECT_EQ(table[2].costs, std::vector<int>({3}));
}

TEST(UpgradeTable, ABadValueIsRefusedWithTheFileTheEntryAndTheValue) {
    struct Case {
        std::string text, message;
    };
    auto health = [](const std::string& members) { return R"({"key": "BaseHealthUpgradeParam", )" + members + "}"; };
    auto turret = [](const std::string& members) { return R"({"key": "TurretDamageUpgradeParam", )" + members + "}"; };
    const std::vector<Case> cases = {
        {R"({"upgrade": []})", "unknown member 'upgrade'"},
        {Table(kWarehouse, health(R"("startValue": 1, "step": 0, "costs": [1])"), kTurret),
         "upgrades.json: upgrades[1].step: 0 is not above 0"},
        {Table(kWarehouse, health(R"("startValue": 0, "step": 1, "costs": [1])"), kTurret),
         "upgrades.json: upgrades[1].startValue: 0 is not 1"},
        {Table(kWarehouse, kHealth, turret(R"("startValue": 1, "step": 1, "costs": [])")),
         "upgrades.json: upgrades[2].costs: [] has 0 entries"},
        {Table(kWarehouse, kHealth, turret(R"("startValue": 1, "step": 1, "costs": [0])")),
         "upgrades.json: upgrades[2].costs[0]: 0 is below 1"},
        {Table(R"({"key": "WarehouseUpgradeParam", "startValue": 12, "step": 2, "costs": [1]})", kHealth, kTurret),
         "upgrades.json: upgrades[0].step: 2 is not 1"},
        {Table(kWarehouse, kHealth, kHealth),
         "upgrades.json: upgrades[2].key: \"BaseHealthUpgradeParam\" appears twice"},
        {R"({"upgrades": [)" + kWarehouse + "," + kHealth + "]}", "has no entry \"TurretDamageUpgradeParam\""},
        {Table(kWarehouse, kHealth, turret(R"("startValue": 1, "stepp": 1, "costs": [1])")), "unknown member 'stepp'"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.text);
        // A backward search from position 0 can match only at the very start, so this demands the
        // file name as a prefix, even in cases whose expected message leaves it out.
        EXPECT_EQ(error.rfind("upgrades.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error << "\nwanted: " << c.message;
    }
}
