/*
 * Loads the upgrade curves and checks them against what the battle expects. The text is parsed
 * entry by entry, each entry is checked on its own, and then the table as a whole is checked for
 * repeated and missing keys. UpgradeTable() keeps the loaded result, and FindUpgrade() searches
 * it.
 */
#include "content/UpgradeTable.h"

#include <algorithm>
#include <cmath>

#include "content/ContentFile.h"
#include "content/StrictJson.h"

namespace content {

namespace {
constexpr const char* kFile = "upgrades.json";

// Upgrades whose value multiplies something, so that 1 means no change.
bool IsFactor(const std::string& key) {
    return key == kBaseHealthUpgradeParam || key == kTurretDamageUpgradeParam;
}

UpgradeCurve ReadEntry(StrictObject entry) {
    UpgradeCurve c;
    c.key = entry.Text("key");
    c.startValue = entry.Number("startValue");
    c.step = entry.Number("step");
    c.costs = entry.PositiveInts("costs");
    entry.Done();
    if (c.key == kWarehouseUpgradeParam) {
        // The battle frees one locked slot per level; the shown slot count must agree.
        if (c.step != 1) entry.Fail("step", FormatValue(c.step) + " must be 1 (one slot per level)");
        // Accepts 0 or 3, but not -1 or 2.5.
        if (c.startValue < 0 || std::floor(c.startValue) != c.startValue)
            entry.Fail("startValue", FormatValue(c.startValue) + " must be a whole number of slots");
    }
    // The step test below is written as a negation so that a NaN fails it as well.
    if (IsFactor(c.key)) {
        if (c.startValue != 1)
            entry.Fail("startValue", FormatValue(c.startValue) + " must be 1 (level 0 changes nothing)");
        // Every bought level must make the battle stronger than the one before.
        if (!(c.step > 0)) entry.Fail("step", FormatValue(c.step) + " must be above 0");
    }
    return c;
}

std::vector<UpgradeCurve> LoadTable() {
    std::string text;
    // A returned value is the error message; without one, the text has been filled in.
    if (auto err = ReadContentFile(kFile, text)) throw DataError(*err);
    return ParseUpgradeTable(text, std::string("content/data/") + kFile);
}
} // namespace

std::vector<UpgradeCurve> ParseUpgradeTable(const std::string& text, const std::string& file) {
    nlohmann::json doc = ParseDataText(text, file);
    StrictObject root(doc, file);
    const nlohmann::json& list = root.Array("upgrades");
    root.Done();
    std::vector<UpgradeCurve> out;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = file + ": upgrades[" + std::to_string(i) + "]";
        UpgradeCurve c = ReadEntry(StrictObject(list[i], where));
        // Compares with the entries accepted so far, so the message points at the later of the
        // two.
        bool twice = std::any_of(out.begin(), out.end(), [&](const UpgradeCurve& o) { return o.key == c.key; });
        if (twice) throw DataError(where + ": key \"" + c.key + "\" appears twice");
        out.push_back(std::move(c));
    }
    // These three must be present; other keys are allowed and get no extra checks.
    for (const char* key : {kWarehouseUpgradeParam, kBaseHealthUpgradeParam, kTurretDamageUpgradeParam}) {
        bool found = std::any_of(out.begin(), out.end(), [&](const UpgradeCurve& o) { return o.key == key; });
        if (!found) throw DataError(file + ": upgrades has no entry \"" + key + "\"");
    }
    return out;
}

const std::vector<UpgradeCurve>& UpgradeTable() {
    // Never changed once loaded, so pointers from FindUpgrade() stay valid.
    static const std::vector<UpgradeCurve> table = LoadTable();
    return table;
}

const UpgradeCurve* FindUpgrade(std::string_view key) {
    for (const UpgradeCurve& c : UpgradeTable())
        if (c.key == key) return &c;
    return nullptr;
}

} // namespace content
