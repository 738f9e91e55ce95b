#include "content/Readers/UpgradeTable.h"

#include <algorithm>
#include <cmath>

#include "content/Readers/DataFile.h"

namespace content {

namespace {
// Generous bounds that still catch a slipped digit.
constexpr int kMaxCost = 100'000;
// A button has room for this many stage markers.
constexpr size_t kMaxLevels = 100;
// A shown value (open slots, a factor at level 0) and what one level adds to it.
constexpr double kMaxValue = 1000;
constexpr double kMaxStep = 10;

bool IsFactor(const std::string& key) {
    return key == kBaseHealthUpgradeParam || key == kTurretDamageUpgradeParam;
}

// The battle frees one locked slot per level, so the shown slot count must grow by one.
void CheckWarehouse(const DataEntry& entry, const UpgradeCurve& c) {
    if (c.step != 1) entry["step"].Fail("is not 1 (each level frees one slot)");
    if (std::floor(c.startValue) != c.startValue || c.startValue < 0)
        entry["startValue"].Fail("is not a whole number of slots");
}

// Level 0 is the battle as its template sets it; every bought level makes it stronger.
void CheckFactor(const DataEntry& entry, const UpgradeCurve& c) {
    if (c.startValue != 1) entry["startValue"].Fail("is not 1 (level 0 changes nothing)");
    if (!(c.step > 0)) entry["step"].Fail("is not above 0 (a bought level must count)");
}

UpgradeCurve ReadEntry(const DataEntry& entry) {
    entry.OnlyKeys({"key", "startValue", "step", "costs"});
    UpgradeCurve c;
    c.key = entry["key"].Text();
    c.startValue = static_cast<float>(entry["startValue"].Number(0, kMaxValue));
    c.step = static_cast<float>(entry["step"].Number(0, kMaxStep));
    const std::vector<DataEntry> costs = entry["costs"].List();
    if (costs.size() > kMaxLevels)
        entry["costs"].Fail("has " + std::to_string(costs.size()) + " levels, more than " + std::to_string(kMaxLevels));
    for (const DataEntry& cost : costs) c.costs.push_back(cost.Int(1, kMaxCost));
    if (c.key == kWarehouseUpgradeParam) CheckWarehouse(entry, c);
    if (IsFactor(c.key)) CheckFactor(entry, c);
    return c;
}

bool Has(const std::vector<UpgradeCurve>& table, std::string_view key) {
    return std::any_of(table.begin(), table.end(), [&](const UpgradeCurve& c) { return c.key == key; });
}
} // namespace

std::vector<UpgradeCurve> ReadUpgradeTable(const DataEntry& file) {
    file.OnlyKeys({"upgrades"});
    std::vector<UpgradeCurve> table;
    for (const DataEntry& entry : file["upgrades"].List()) {
        UpgradeCurve c = ReadEntry(entry);
        if (Has(table, c.key)) entry["key"].Fail("appears twice");
        table.push_back(std::move(c));
    }
    for (const char* key : {kWarehouseUpgradeParam, kBaseHealthUpgradeParam, kTurretDamageUpgradeParam})
        if (!Has(table, key)) file["upgrades"].Fail(std::string("has no entry \"") + key + "\"");
    return table;
}

const std::vector<UpgradeCurve>& UpgradeTable() {
    static const std::vector<UpgradeCurve> table = ReadUpgradeTable(DataFile::Open("upgrades.json").Root());
    return table;
}

const UpgradeCurve* FindUpgrade(std::string_view key) {
    for (const UpgradeCurve& c : UpgradeTable())
        if (c.key == key) return &c;
    return nullptr;
}

} // namespace content
