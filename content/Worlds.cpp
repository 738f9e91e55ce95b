/*
 * Holds the worlds and their level rewards as a table in code and turns it into the configs the
 * game plays. The first call to Worlds() or RewardOf() builds the catalogue, which then stays for
 * the rest of the run. Both share it, so a config's address is enough to find its reward.
 */
#include "content/Worlds.h"

#include <array>
#include <deque>
#include <string>

#include "content/Battlefield.h"
#include "engine/core/Template.h"

namespace content {

namespace {
struct LevelEntry {
    LevelConfig config;
    LevelReward reward;
};

struct LevelDesign {
    LevelReward reward;
};

struct WorldDesign {
    const char* name;
    const char* picture;
    BattlefieldLook look;
    std::vector<LevelDesign> levels;
};

// Rewards grow through a world so that later, harder levels pay for the upgrades they call for.
const std::array<WorldDesign, 2> kWorlds = {{
    {"Dust Flats",
     "\xF0\x9F\x8F\x9C",
     {{0.86f, 0.72f, 0.48f}, {0.62f, 0.45f, 0.3f}},
     {{{100, 1}}, {{120, 1}}, {{150, 2}}}},
    {"Frost Pass",
     "\xF0\x9F\x8F\x94",
     {{0.88f, 0.93f, 0.97f}, {0.55f, 0.62f, 0.7f}},
     {{{180, 2}}, {{210, 2}}, {{250, 3}}}},
}};

// The configs point at templates and the worlds at configs, so the elements must not move while
// more are added; a deque grown at its end guarantees that.
struct Catalogue {
    std::deque<eng::Template> templates;
    std::deque<LevelEntry> levels;
    std::deque<WorldConfig> worlds;
    std::vector<const WorldConfig*> list;
};

Catalogue MakeCatalogue() {
    Catalogue c;
    for (size_t w = 0; w < kWorlds.size(); ++w) {
        WorldConfig& world = c.worlds.emplace_back();
        world.worldName = kWorlds[w].name;
        world.worldSprite = kWorlds[w].picture;
        for (size_t l = 0; l < kWorlds[w].levels.size(); ++l) {
            // Names count from 1 while the recipe gets the index from 0: the third level of the
            // second world is "Level 2-3" and passes 2.
            std::string name = "Level " + std::to_string(w + 1) + "-" + std::to_string(l + 1);
            // Each level has its own template; its battlefield is built into it.
            const eng::Template& tmpl =
                c.templates.emplace_back(name, BattlefieldRecipe(kWorlds[w].look, static_cast<int>(l)));
            LevelEntry& entry = c.levels.emplace_back();
            entry.config.levelTemplate = &tmpl;
            entry.reward = kWorlds[w].levels[l].reward;
            world.levelsLists.push_back(&entry.config);
        }
        c.list.push_back(&world);
    }
    // Moved or built in place, never copied, so the pointers inside still match.
    return c;
}

const Catalogue& catalogue() {
    static const Catalogue c = MakeCatalogue();
    return c;
}
} // namespace

const std::vector<const WorldConfig*>& Worlds() {
    return catalogue().list;
}

LevelReward RewardOf(const LevelConfig* level) {
    // Compares addresses, not contents, so a copy of a config earns 0 money and 0 points.
    for (const LevelEntry& e : catalogue().levels)
        if (&e.config == level) return e.reward;
    return {};
}

} // namespace content
