/*
 * Turns enemies.json into an EnemyDesign whose plans refer to units by index. The units must be
 * read before the plans, because the plans resolve unit names through the map built from the
 * finished unit list. ReadEnemyBase resolves a level base's plan the same way, through the plan
 * names. Each object is checked for unknown members before its values are read, and the first bad
 * value throws, so no half-read design is returned.
 */
#include "content/Readers/EnemyDesign.h"

#include <map>

#include "content/Readers/DataBounds.h"
#include "content/Readers/DataFile.h"

namespace content {

namespace {
constexpr double kMaxSeconds = DataBounds::kMaxSeconds;
constexpr int kMaxCount = 200;

using Names = EnemyDesign::Names;

EnemyDesign::Unit ReadUnit(const DataEntry& unit) {
    unit.OnlyKeys({"name", "look", "speed", "health", "damage", "damageCar", "attackRate", "chanceToDrop"});
    EnemyDesign::Unit u;
    u.name = unit["name"].Text();
    // Name() gives back the int stored in the map; UnitLookNames() stores only casts of UnitLook
    // values, so the cast back yields one of them.
    u.look = static_cast<UnitLook>(unit["look"].Name(UnitLookNames()));
    u.speed = static_cast<float>(unit["speed"].Positive(DataBounds::kMaxSpeed));
    // A unit of 0 health would be dead on arrival and could never be hit.
    u.health = static_cast<float>(unit["health"].Positive(DataBounds::kMaxHealth));
    u.damage = static_cast<float>(unit["damage"].Number(0, DataBounds::kMaxDamage));
    u.damageCar = static_cast<float>(unit["damageCar"].Number(0, DataBounds::kMaxDamage));
    u.attackRate = static_cast<float>(unit["attackRate"].Positive(kMaxSeconds));
    u.chanceToDrop = static_cast<float>(unit["chanceToDrop"].Number(0, 1));
    return u;
}

// A growth of 1 would let a level that neither side wins go on for ever; the bounds keep every
// repeat's values finite.
void ReadStalemate(const DataEntry& s, EnemyDesign& design) {
    s.OnlyKeys({"growAfter", "repeatGrowth", "maxGrowth", "wakeAfter"});
    design.growAfter = static_cast<float>(s["growAfter"].Number(0, kMaxSeconds));
    design.repeatGrowth = static_cast<float>(s["repeatGrowth"].Number(1.01, 3));
    design.maxGrowth = static_cast<float>(s["maxGrowth"].Number(10, 100'000));
    design.wakeAfter = static_cast<float>(s["wakeAfter"].Positive(kMaxSeconds));
}

// `last` is true for the final wave of a plan only, and makes a delay of 0 an error there.
EnemyDesign::Wave ReadWave(const DataEntry& wave, const Names& units, bool last) {
    wave.OnlyKeys({"delayAfterSpawn", "enemies"});
    EnemyDesign::Wave w;
    const DataEntry delay = wave["delayAfterSpawn"];
    // The last wave repeats: without a wait it would release without end.
    w.delayAfterSpawn = static_cast<float>(last ? delay.Positive(kMaxSeconds) : delay.Number(0, kMaxSeconds));
    for (const DataEntry& entry : wave["enemies"].List()) {
        entry.OnlyKeys({"unit", "count"});
        // The unit's name becomes its index in design.units. A count of 0 is accepted, so an entry
        // may add no units.
        w.enemies.push_back({entry["unit"].Name(units), entry["count"].Int(0, kMaxCount)});
    }
    return w;
}

EnemyDesign::Plan ReadPlan(const DataEntry& plan, const Names& units) {
    plan.OnlyKeys({"name", "waves"});
    EnemyDesign::Plan p;
    p.name = plan["name"].Text();
    // List() refuses an empty list, so a plan has at least one wave. With three waves, only i = 2
    // is read as the last.
    const std::vector<DataEntry> waves = plan["waves"].List();
    for (size_t i = 0; i < waves.size(); ++i) p.waves.push_back(ReadWave(waves[i], units, i + 1 == waves.size()));
    return p;
}

} // namespace

EnemyDesign::Base ReadEnemyBase(const DataEntry& base, const Names& plans) {
    base.OnlyKeys({"health", "startSpawnDelay", "plan", "loot"});
    EnemyDesign::Base b;
    // A base of 0 health could never fall, and the level could never be won.
    b.health = static_cast<float>(base["health"].Positive(DataBounds::kMaxHealth));
    b.startSpawnDelay = static_cast<float>(base["startSpawnDelay"].Number(0, kMaxSeconds));
    b.plan = base["plan"].Name(plans);
    // At least one threshold is required, since the last one repeats for the chests after it.
    for (const DataEntry& threshold : base["loot"].List())
        b.loot.push_back(static_cast<float>(threshold.Positive(DataBounds::kMaxHealth)));
    return b;
}

namespace {
// Names must be unique, or a plan could mean either of two.
template <class T>
Names NamesOf(const std::vector<T>& items, const std::vector<DataEntry>& entries) {
    // items[i] must have been read from entries[i]: the index becomes the stored value and also
    // picks the entry to blame. For a repeated name emplace() inserts nothing, so the later of the
    // two entries is reported.
    Names names;
    for (size_t i = 0; i < items.size(); ++i)
        if (!names.emplace(items[i].name, static_cast<int>(i)).second) entries[i]["name"].Fail("is given twice");
    return names;
}

} // namespace

const Names& UnitLookNames() {
    static const Names looks = {{"walker", static_cast<int>(UnitLook::Walker)},
                                {"brute", static_cast<int>(UnitLook::Brute)},
                                {"strider", static_cast<int>(UnitLook::Strider)}};
    return looks;
}

EnemyDesign ReadEnemyDesign(const std::filesystem::path& root) {
    const DataEntry file = DataFile::Open(root, "enemies.json").Root();
    file.OnlyKeys({"damagePercentToShowFire", "stalemate", "units", "plans"});
    EnemyDesign design;
    design.damagePercentToShowFire = static_cast<float>(file["damagePercentToShowFire"].Number(0, 1));
    ReadStalemate(file["stalemate"], design);
    const std::vector<DataEntry> units = file["units"].List();
    for (const DataEntry& unit : units) design.units.push_back(ReadUnit(unit));
    const Names unitNames = NamesOf(design.units, units);
    const std::vector<DataEntry> plans = file["plans"].List();
    for (const DataEntry& plan : plans) design.plans.push_back(ReadPlan(plan, unitNames));
    design.planNames = NamesOf(design.plans, plans);
    return design;
}

const EnemyDesign& EnemyDesign::Loaded() {
    // Reads once, so SetDataRoot() must be called before the first use to have an effect here. If
    // reading throws, the static stays unset and the next call reads again.
    static const EnemyDesign design = ReadEnemyDesign(DataRoot());
    return design;
}

} // namespace content
