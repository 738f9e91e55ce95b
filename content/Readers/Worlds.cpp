#include "content/Readers/Worlds.h"

#include <algorithm>
#include <set>

#include "content/Readers/DataFile.h"

namespace content {

namespace {
// Generous bounds that still catch a slipped digit.
constexpr int kMaxMoney = 1'000'000;
constexpr int kMaxUpgradePoints = 1000;

// Rewards grow through a world, so that later, harder levels pay for the upgrades they call for.
LevelDesign ReadLevel(const DataEntry& level, const ContractCatalogue::Names& contracts,
                      const EnemyDesign::Names& plans) {
    level.OnlyKeys({"name", "money", "upgradePoints", "contracts", "bases"});
    LevelDesign l;
    l.name = level["name"].Text();
    if (l.name.empty()) level["name"].Fail("is empty");
    l.reward = {level["money"].Int(0, kMaxMoney), level["upgradePoints"].Int(0, kMaxUpgradePoints)};
    const std::vector<DataEntry> names = level["contracts"].List(0);
    for (size_t i = 0; i < names.size(); ++i) {
        l.contracts.push_back(names[i].Name(contracts));
        if (std::find(l.contracts.begin(), l.contracts.end() - 1, l.contracts.back()) != l.contracts.end() - 1)
            names[i].Fail("is listed twice for this level");
    }
    // A level without a base could never be won.
    for (const DataEntry& base : level["bases"].List()) l.bases.push_back(ReadEnemyBase(base, plans));
    return l;
}

WorldDesign ReadWorld(const DataEntry& world, const ContractCatalogue::Names& contracts,
                      const EnemyDesign::Names& plans) {
    world.OnlyKeys({"name", "picture", "levels"});
    WorldDesign w;
    w.name = world["name"].Text();
    w.picture = world["picture"].Text();
    for (const DataEntry& level : world["levels"].List()) w.levels.push_back(ReadLevel(level, contracts, plans));
    return w;
}
} // namespace

std::vector<WorldDesign> ReadWorlds(const std::filesystem::path& root, const ContractCatalogue::Names& contracts,
                                    const EnemyDesign::Names& plans) {
    DataEntry file = DataFile::Open(root, "worlds.json").Root();
    file.OnlyKeys({"worlds"});
    std::vector<WorldDesign> worlds;
    std::set<std::string, std::less<>> levelNames;
    for (const DataEntry& world : file["worlds"].List()) {
        worlds.push_back(ReadWorld(world, contracts, plans));
        // A level is found by its name: two of one name would leave one of them unreachable.
        const std::vector<DataEntry> levels = world["levels"].List();
        for (size_t l = 0; l < levels.size(); ++l)
            if (!levelNames.insert(worlds.back().levels[l].name).second)
                levels[l]["name"].Fail("is the name of an earlier level");
    }
    return worlds;
}

std::vector<WorldDesign> ReadWorlds(const std::filesystem::path& root) {
    return ReadWorlds(root, ContractCatalogue::ByName(), EnemyDesign::Loaded().planNames);
}

const std::vector<WorldDesign>& WorldDesigns() {
    static const std::vector<WorldDesign> designs = ReadWorlds(DataRoot());
    return designs;
}

} // namespace content
