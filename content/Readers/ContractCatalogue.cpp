/*
 * Builds the game's contracts in two stages. ReadContracts parses contracts.json into a
 * ContractBook of plain values, checking each contract alone and then names, titles and
 * prerequisites across the list. MakeCatalogue turns that book into TaskRequirement objects with
 * lookup tables by name and by address. The result is one static that the ContractCatalogue
 * accessors share, so the first of them to be called triggers the read and may throw.
 */
#include "content/Readers/ContractCatalogue.h"

#include <algorithm>
#include <deque>
#include <set>

#include "content/Readers/DataFile.h"
#include "content/Readers/EffectKinds.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Gameplay/Flow/ResourceSpawner.h"
#include "game/Gameplay/Guns/GunTitles.h"

namespace content {

namespace {
constexpr int kMaxButtons = 2;
constexpr int kMaxReward = 1'000'000;
// A whole board's worth of one item.
constexpr int kMaxCount = 16;
// What a contract button has room to show.
constexpr size_t kMaxItems = 3;

ContractDesign::Need ReadNeed(const DataEntry& entry, const ItemNames& items) {
    entry.OnlyKeys({"item", "count"});
    auto [type, level] = entry["item"].Name(items);
    // The count may be left out and is then 1; a count that is given must be 1 to 16.
    const std::optional<DataEntry> count = entry.Find("count");
    return {type, level, count ? count->Int(1, kMaxCount) : 1};
}

// The contract offer finds gun deploys by their exact titles: a "Deploy" title must be one of
// them, carried out by its own deploy executor, and a deploy executor needs its own title.
void CheckDeployTitle(const DataEntry& entry, const ContractDesign& c) {
    const EffectKinds::Kind& kind = EffectKinds::All().at(c.executor);
    // Searching backwards from position 0 makes this a starts-with test: "Deployed" counts,
    // "Redeploy" and "deploy" do not.
    const bool deployTitle = c.title.rfind("Deploy", 0) == 0;
    // An empty title stands for a kind that deploys no gun. Of the two checks below, the first
    // binds kinds that have a title, the second those that have none.
    const std::string title = GunTitles::DeployTitle(kind.deployGun);
    if (!title.empty() && c.title != title)
        entry["title"].Fail("is not \"" + title + "\", the title the " + c.executor +
                            " executor's contract must carry");
    if (deployTitle && title.empty())
        entry["title"].Fail("begins with \"Deploy\", which only the gun deploy contracts may (executor " + c.executor +
                            ")");
}

double ReadParam(const DataEntry& entry, const EffectKinds::Param& p) {
    using Param = EffectKinds::Param;
    if (p.kind == Param::Whole) return entry.Int(static_cast<int>(p.min), static_cast<int>(p.max));
    if (p.kind == Param::Number) return entry.Number(p.min, p.max);
    // The remaining kind must be above 0, so p.min plays no part here.
    return entry.Positive(p.max);
}

// Every value the executor kind lists, nothing else.
EffectValues ReadEffect(const DataEntry& entry, const EffectKinds::Kind& kind) {
    EffectValues values;
    const std::optional<DataEntry> effect = entry.Find("effect");
    // For a kind without values even an empty "effect" object is an error. For the others the
    // member is required, because operator[] throws when it is absent.
    if (kind.params.empty()) {
        if (effect) effect->Fail("is given, but this executor takes no values");
        return values;
    }
    const DataEntry e = entry["effect"];
    std::vector<std::string_view> names;
    for (const auto& p : kind.params) names.push_back(p.name);
    e.OnlyKeys(names);
    for (const auto& p : kind.params) values.Set(p.name, ReadParam(e[p.name], p));
    // OnlyKeys has passed, so minRadius can be present only if the kind lists it; the check counts
    // on such a kind listing maxRadius as well. Radii of 5 and 4 fail, 5 and 5 pass.
    if (auto min = e.Find("minRadius"); min && values["maxRadius"] < values["minRadius"])
        e["maxRadius"].Fail("is below minRadius; the ring would be empty");
    return values;
}

// A construct's asset name carries the number of the item it makes: CreateCar2 is the second car.
void CheckConstructName(const DataEntry& entry, const ContractDesign& c) {
    const EffectKinds::Kind& kind = EffectKinds::All().at(c.executor);
    if (!kind.constructPrefix) return;
    const std::string prefix = kind.constructPrefix;
    // Every prefix other than CreateCar is counted against the weapons, so a construct of another
    // item type needs its own case here.
    const int items =
        ItemAssets::LevelsOf(prefix == "CreateCar" ? MergeItemData::ItemType::Auto : MergeItemData::ItemType::Weapon);
    const std::optional<int> n = ResourceSpawner::ConstructNumber(c.name, prefix);
    // With three car levels, CreateCar3 passes while CreateCar0 and CreateCar4 fail.
    if (!n || *n < 1 || *n > items)
        entry["name"].Fail("is not " + prefix + " followed by a number from 1 to " + std::to_string(items) +
                           ", the item the " + c.executor + " executor makes");
}

ContractDesign ReadContract(const DataEntry& entry, const ItemNames& items) {
    entry.OnlyKeys({"name", "title", "icon", "items", "chance", "requires", "repeated", "executor", "effect"});
    ContractDesign c;
    c.name = entry["name"].Text();
    c.title = entry["title"].Text();
    c.icon = entry["icon"].Text();
    const DataEntry needs = entry["items"];
    // A minimum of 0 lets a contract ask for no items at all.
    for (const DataEntry& need : needs.List(0)) c.items.push_back(ReadNeed(need, items));
    if (c.items.size() > kMaxItems)
        needs.Fail("has more than " + std::to_string(kMaxItems) + " items; a contract button shows three");
    c.chance = entry["chance"].Int(0, 100);
    // Only the text is kept for now, since the contract it names may stand later in the file;
    // CheckPrerequisites resolves it once all are read.
    if (auto prerequisite = entry.Find("requires")) c.prerequisite = prerequisite->Text();
    if (auto repeated = entry.Find("repeated")) c.repeated = repeated->Flag();
    // Has to come before the two checks and ReadEffect below: they look the kind up with at() and
    // count on the name being known.
    entry["executor"].Name(EffectKinds::All());
    c.executor = entry["executor"].Text();
    CheckDeployTitle(entry, c);
    CheckConstructName(entry, c);
    c.effect = ReadEffect(entry, EffectKinds::All().at(c.executor));
    return c;
}

// Both vectors share one index. Comparing only with earlier contracts puts the blame on the later
// of two equal ones. Names must differ because they are the keys of byName, where a second entry
// would replace the first.
void CheckUnique(const std::vector<DataEntry>& entries, const std::vector<ContractDesign>& contracts) {
    for (size_t i = 0; i < contracts.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            if (contracts[i].name == contracts[j].name) entries[i]["name"].Fail("is the name of an earlier contract");
            if (contracts[i].title == contracts[j].title)
                entries[i]["title"].Fail("is the title of an earlier contract");
        }
}

// A contract waiting for itself, directly or round a loop, could never be offered at random.
void CheckPrerequisites(const std::vector<DataEntry>& entries, const std::vector<ContractDesign>& contracts) {
    auto index = [&](const std::string& name) {
        auto it = std::find_if(contracts.begin(), contracts.end(), [&](const auto& c) { return c.name == name; });
        return it == contracts.end() ? -1 : static_cast<int>(it - contracts.begin());
    };
    for (size_t i = 0; i < contracts.size(); ++i) {
        // The skip is needed: asking an entry for an absent "requires" would throw.
        if (contracts[i].prerequisite.empty()) continue;
        const DataEntry at = entries[i]["requires"];
        if (index(contracts[i].prerequisite) < 0) at.Fail("names no contract of this file");
        // Follows the chain from contract i until it ends or meets a contract twice. If 0 requires
        // 1 and 1 requires 0, the walk starts with {0}, adds 1, then fails to add 0. A contract
        // that merely leads into a loop fails too. A chain's last contract has an empty
        // prerequisite, which matches no name, so index gives -1 and the walk stops.
        std::set<int> seen = {static_cast<int>(i)};
        for (int next = index(contracts[i].prerequisite); next >= 0; next = index(contracts[next].prerequisite))
            if (!seen.insert(next).second) at.Fail("leads round a loop of contracts that wait for each other");
    }
}

// `all`, the values of byName and the keys of the last two maps point into `assets`. A deque keeps
// its elements in place as it grows at the end and when it is moved, which a vector would not do
// while growing. A copy of a Catalogue would still point into the original.
struct Catalogue {
    ContractBook book;
    std::deque<TaskRequirement> assets;
    std::vector<const TaskRequirement*> all;
    ContractCatalogue::Names byName;
    std::map<const TaskRequirement*, std::string> executors;
    std::map<const TaskRequirement*, EffectValues> effects;
};

Catalogue MakeCatalogue() {
    Catalogue c;
    c.book = ReadContracts(DataRoot(), ItemAssets::Names());
    for (const ContractDesign& d : c.book.contracts) {
        TaskRequirement& task = c.assets.emplace_back();
        task.name = d.name;
        task.taskName = d.title;
        task.taskIcon = d.icon;
        for (const auto& need : d.items)
            task.requiredItems.push_back({&ItemAssets::Get(need.type, need.level), need.count});
        task.dropChance = d.chance;
        task.isRepeated = d.repeated;
        c.all.push_back(&task);
        c.byName[d.name] = &task;
        c.executors[&task] = d.executor;
        c.effects[&task] = d.effect;
    }
    // A second pass, because a prerequisite may come later in the file and byName is complete only
    // now. Index i means the same contract in both containers, and at() finds the name because
    // CheckPrerequisites has refused unknown ones.
    for (size_t i = 0; i < c.assets.size(); ++i)
        if (const std::string& prerequisite = c.book.contracts[i].prerequisite; !prerequisite.empty()) {
            c.assets[i].isDependent = true;
            c.assets[i].prerequisiteTask = c.byName.at(prerequisite);
        }
    return c;
}

const Catalogue& TheCatalogue() {
    static const Catalogue c = MakeCatalogue();
    return c;
}
} // namespace

EffectObjects ReadObjects(const DataEntry& e) {
    e.OnlyKeys({"wire", "fireWall", "oil", "fireTrail"});
    EffectObjects o;
    e["wire"].OnlyKeys({"slowdown"});
    o.wireSlowdown = static_cast<float>(e["wire"]["slowdown"].Number(0, 1));
    // Fills two floats of the caller's EffectObjects through references, so both fires share the
    // same keys and limits.
    auto burn = [](const DataEntry& at, float& damage, float& rate) {
        at.OnlyKeys({"damage", "attackRate"});
        damage = static_cast<float>(at["damage"].Number(0, 10'000));
        rate = static_cast<float>(at["attackRate"].Number(0, 60));
    };
    burn(e["fireWall"], o.fireWallDamage, o.fireWallRate);
    burn(e["fireTrail"], o.fireTrailDamage, o.fireTrailRate);
    const DataEntry oil = e["oil"];
    oil.OnlyKeys({"slowdown", "spawnInterval", "lifetime"});
    // Unlike the wire's slowdown, a factor from 0 to 1, this is an amount of speed taken off,
    // hence the wider range.
    o.oilSlowdown = static_cast<float>(oil["slowdown"].Number(0, 100));
    // The lower limit keeps the number of pieces bounded: one every 0.02 seconds, each lasting 60,
    // makes 3000 alive at once.
    o.trailInterval = static_cast<float>(oil["spawnInterval"].Number(0.02, 10));
    o.trailLifetime = static_cast<float>(oil["lifetime"].Number(0.1, 60));
    return o;
}

ContractBook ReadContracts(const std::filesystem::path& root, const ItemNames& items) {
    const DataEntry file = DataFile::Open(root, "contracts.json").Root();
    file.OnlyKeys({"buttons", "reward", "objects", "contracts"});
    ContractBook book;
    book.buttons = file["buttons"].Int(1, kMaxButtons);
    book.reward = file["reward"].Int(0, kMaxReward);
    book.objects = ReadObjects(file["objects"]);
    const std::vector<DataEntry> entries = file["contracts"].List();
    for (const DataEntry& entry : entries) book.contracts.push_back(ReadContract(entry, items));
    // Uniqueness goes first, since the prerequisite check resolves a name to the first contract
    // that bears it.
    CheckUnique(entries, book.contracts);
    CheckPrerequisites(entries, book.contracts);
    return book;
}

const std::vector<const TaskRequirement*>& ContractCatalogue::All() {
    return TheCatalogue().all;
}

const ContractCatalogue::Names& ContractCatalogue::ByName() {
    return TheCatalogue().byName;
}

const std::string& ContractCatalogue::ExecutorOf(const TaskRequirement& task) {
    static const std::string none;
    // The lookup is by address, so a copy of a catalogue contract counts as unknown. The static
    // empty string gives the returned reference something lasting to refer to.
    auto it = TheCatalogue().executors.find(&task);
    return it == TheCatalogue().executors.end() ? none : it->second;
}

const EffectValues& ContractCatalogue::EffectOf(const TaskRequirement& task) {
    static const EffectValues none;
    auto it = TheCatalogue().effects.find(&task);
    return it == TheCatalogue().effects.end() ? none : it->second;
}

const EffectObjects& ContractCatalogue::Objects() {
    return TheCatalogue().book.objects;
}

int ContractCatalogue::Buttons() {
    return TheCatalogue().book.buttons;
}

int ContractCatalogue::Reward() {
    return TheCatalogue().book.reward;
}

} // namespace content
