#include <gtest/gtest.h>

#include "content/StrictJson.h"
#include "content/UpgradeTable.h"

namespace {
std::string Table(const std::string& warehouse, const std::string& health, const std::string& turret) {
    return R"({"upgrades": [)" + warehouse + "," + health + "," + turret + "]}";
}
const std::string kWarehouse = R"({"key": "WarehouseUpgradeParam", "startValue": 12, "step": 1, "costs": [1, 2]})";
const std::string kHealth = R"({"key": "BaseHealthUpgradeParam", "startValue": 1, "step": 0.25, "costs": [1, 2]})";
const std::string kTurret = R"({"key": "TurretDamageUpgradeParam", "startValue": 1, "step": 0.2, "costs": [3]})";

std::string ErrorOf(const std::string& text) {
    try {
        content::ParseUpgradeTable(text, "upgrades.json");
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
    auto table = content::ParseUpgradeTable(Table(kWarehouse, kHealth, kTurret), "upgrades.json");
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1].key, kBaseHealthUpgradeParam);
    EXPECT_FLOAT_EQ(table[1].ValueAt(2), 1.5f);
    EXPECT_EQ(table[2].costs, std::vector<int>({3}));
}

TEST(UpgradeTable, ABadValueIsRefusedWithTheFileTheEntryAndTheValue) {
    struct Case {
        std::string text;
        std::string message;
    };
    const std::string noSteps = R"({"key": "BaseHealthUpgradeParam", "startValue": 1, "step": 0, "costs": [1]})";
    const std::vector<Case> cases = {
        {"{", "upgrades.json: not JSON"},
        {R"({"upgrade": []})", "upgrades.json: upgrades is missing"},
        {Table(kWarehouse, noSteps, kTurret), "upgrades.json: upgrades[1]: step 0 must be above 0"},
        {Table(kWarehouse, R"({"key": "BaseHealthUpgradeParam", "startValue": 0, "step": 1, "costs": [1]})", kTurret),
         "upgrades[1]: startValue 0 must be 1"},
        {Table(kWarehouse, kHealth, R"({"key": "TurretDamageUpgradeParam", "startValue": 1, "step": 1, "costs": []})"),
         "upgrades[2]: costs [] must be a non-empty list"},
        {Table(kWarehouse, kHealth, R"({"key": "TurretDamageUpgradeParam", "startValue": 1, "step": 1, "costs": [0]})"),
         "upgrades[2]: costs entry 0 must be a whole number above 0"},
        {Table(R"({"key": "WarehouseUpgradeParam", "startValue": 12, "step": 2, "costs": [1]})", kHealth, kTurret),
         "upgrades[0]: step 2 must be 1"},
        {Table(kWarehouse, kHealth, kHealth), "upgrades[2]: key \"BaseHealthUpgradeParam\" appears twice"},
        {R"({"upgrades": [)" + kWarehouse + "," + kHealth + "]}", "has no entry \"TurretDamageUpgradeParam\""},
        {Table(kWarehouse, kHealth,
               R"({"key": "TurretDamageUpgradeParam", "startValue": 1, "stepp": 1, "costs": [1]})"),
         "upgrades[2]: step is missing"},
        {Table(kWarehouse, kHealth,
               R"({"key": "TurretDamageUpgradeParam", "startValue": 1, "step": 1, "costs": [1], "max": 3})"),
         "upgrades[2]: unknown member \"max\""},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.text);
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error << "\nfor: " << c.text;
    }
}
