/*
 * Turns the world and level designs into the configs the game plays. The whole catalogue is built
 * on the first call that needs it and then kept, so the pointers handed out stay good. A level is
 * recognised by the address of its config, which is why lookups need a pointer taken from
 * Worlds().
 */
#include "content/Templates/LevelTemplates.h"

#include <deque>

#include "content/Templates/Battlefield.h"
#include "engine/core/Template.h"

namespace content {

namespace {
struct LevelEntry {
    LevelConfig config;
    LevelReward reward;
    const FieldDesign* field = nullptr;
};

// Deques, because growing one at the end leaves references to earlier elements valid, and these
// entries point at each other while more are added.
struct Catalogue {
    std::deque<eng::Template> templates;
    std::deque<LevelEntry> levels;
    std::deque<WorldConfig> worlds;
    std::vector<const WorldConfig*> list;
};

Catalogue MakeCatalogue() {
    Catalogue c;
    for (const WorldDesign& design : WorldDesigns()) {
        WorldConfig& world = c.worlds.emplace_back();
        world.worldName = design.name;
        world.worldSprite = design.picture;
        for (const LevelDesign& level : design.levels) {
            // Each level has its own template; its battlefield is built into it.
            const FieldDesign& field = content::FieldNamed(level.name);
            const eng::Template& tmpl =
                c.templates.emplace_back("Level " + level.name, BattlefieldRecipe(field, level));
            LevelEntry& entry = c.levels.emplace_back();
            entry.config.levelTemplate = &tmpl;
            entry.reward = level.reward;
            entry.field = &field;
            entry.config.allTasks = level.contracts;
            world.levelsLists.push_back(&entry.config);
        }
        c.list.push_back(&world);
    }
    // Leaves by elision or move, which keep the elements where they are; a copied catalogue would
    // still point into the old one.
    return c;
}

const Catalogue& TheCatalogue() {
    static const Catalogue c = MakeCatalogue();
    return c;
}
} // namespace

const std::vector<const WorldConfig*>& Worlds() {
    return TheCatalogue().list;
}

LevelReward RewardOf(const LevelConfig* level) {
    for (const LevelEntry& e : TheCatalogue().levels)
        if (&e.config == level) return e.reward;
    return {};
}

const FieldDesign& FieldOf(const LevelConfig* level) {
    for (const LevelEntry& e : TheCatalogue().levels)
        if (&e.config == level) return *e.field;
    // Relies on at least one world, and on the first world having a level.
    return content::FieldNamed(WorldDesigns().front().levels.front().name);
}

} // namespace content
