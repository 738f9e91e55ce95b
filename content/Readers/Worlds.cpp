#include "content/Readers/Worlds.h"

#include <algorithm>
#include <deque>

#include "content/Readers/DataFile.h"
#include "engine/core/Template.h"

namespace content {

namespace {
// Generous bounds that still catch a slipped digit.
constexpr int kMaxMoney = 1'000'000;
constexpr int kMaxUpgradePoints = 1000;

struct LevelEntry {
    LevelConfig config;
    LevelReward reward;
};

struct Catalogue {
    std::deque<eng::Template> templates;
    std::deque<LevelEntry> levels;
    std::deque<WorldConfig> worlds;
    std::vector<const WorldConfig*> list;
    std::vector<WorldDesign> designs;
};

void ReadColour(const DataEntry& entry, float (&out)[3]) {
    std::vector<DataEntry> parts = entry.List(3);
    if (parts.size() != 3) entry.Fail("is not a colour [red, green, blue]");
    for (int i = 0; i < 3; ++i) out[i] = static_cast<float>(parts[i].Number(0, 1));
}

// Rewards grow through a world, so that later, harder levels pay for the upgrades they call for.
LevelDesign ReadLevel(const DataEntry& level, const ContractCatalogue::Names& contracts) {
    level.OnlyKeys({"money", "upgradePoints", "contracts"});
    LevelDesign l;
    l.reward = {level["money"].Int(0, kMaxMoney), level["upgradePoints"].Int(0, kMaxUpgradePoints)};
    const std::vector<DataEntry> names = level["contracts"].List(0);
    for (size_t i = 0; i < names.size(); ++i) {
        l.contracts.push_back(names[i].Name(contracts));
        if (std::find(l.contracts.begin(), l.contracts.end() - 1, l.contracts.back()) != l.contracts.end() - 1)
            names[i].Fail("is listed twice for this level");
    }
    return l;
}

WorldDesign ReadWorld(const DataEntry& world, const ContractCatalogue::Names& contracts) {
    world.OnlyKeys({"name", "picture", "ground", "scenery", "levels"});
    WorldDesign w;
    w.name = world["name"].Text();
    w.picture = world["picture"].Text();
    ReadColour(world["ground"], w.look.ground);
    ReadColour(world["scenery"], w.look.scenery);
    for (const DataEntry& level : world["levels"].List()) w.levels.push_back(ReadLevel(level, contracts));
    return w;
}

Catalogue MakeCatalogue() {
    Catalogue c;
    c.designs = ReadWorlds(DataRoot());
    const std::vector<WorldDesign>& designs = c.designs;
    for (size_t w = 0; w < designs.size(); ++w) {
        WorldConfig& world = c.worlds.emplace_back();
        world.worldName = designs[w].name;
        world.worldSprite = designs[w].picture;
        for (size_t l = 0; l < designs[w].levels.size(); ++l) {
            std::string name = "Level " + std::to_string(w + 1) + "-" + std::to_string(l + 1);
            // Each level has its own template; its battlefield is built into it.
            const eng::Template& tmpl = c.templates.emplace_back(
                name, BattlefieldRecipe(designs[w].look, static_cast<int>(w), static_cast<int>(l)));
            LevelEntry& entry = c.levels.emplace_back();
            entry.config.levelTemplate = &tmpl;
            entry.reward = designs[w].levels[l].reward;
            entry.config.allTasks = designs[w].levels[l].contracts;
            world.levelsLists.push_back(&entry.config);
        }
        c.list.push_back(&world);
    }
    return c;
}

const Catalogue& TheCatalogue() {
    static const Catalogue c = MakeCatalogue();
    return c;
}
} // namespace

std::vector<WorldDesign> ReadWorlds(const std::filesystem::path& root, const ContractCatalogue::Names& contracts) {
    DataEntry file = DataFile::Open(root, "worlds.json").Root();
    file.OnlyKeys({"worlds"});
    std::vector<WorldDesign> worlds;
    for (const DataEntry& world : file["worlds"].List()) worlds.push_back(ReadWorld(world, contracts));
    return worlds;
}

std::vector<WorldDesign> ReadWorlds(const std::filesystem::path& root) {
    return ReadWorlds(root, ContractCatalogue::ByName());
}

const std::vector<const WorldConfig*>& Worlds() {
    return TheCatalogue().list;
}

const std::vector<WorldDesign>& WorldDesigns() {
    return TheCatalogue().designs;
}

LevelReward RewardOf(const LevelConfig* level) {
    for (const LevelEntry& e : TheCatalogue().levels)
        if (&e.config == level) return e.reward;
    return {};
}

} // namespace content
