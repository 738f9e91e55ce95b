#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/Readers/Worlds.h"
#include "content/Templates/EnemyTemplates.h"
#include "game/Gameplay/Enemies/EnemyWave.h"

namespace content {

// The enemy side of every level as data/enemies.json describes it: the units with their values,
// the wave plans made of them, and per level its enemy bases.
struct EnemyDesign {
    struct Unit {
        std::string name;
        UnitLook look = UnitLook::Walker;
        float speed = 0;
        float health = 0;
        float damage = 0;
        float damageCar = 0;
        float attackRate = 0;
        float chanceToDrop = 0;
    };
    struct Entry {
        int unit = 0; // index into units
        int count = 0;
    };
    struct Wave {
        std::vector<Entry> enemies;
        float delayAfterSpawn = 0;
    };
    struct Plan {
        std::string name;
        std::vector<Wave> waves;
    };
    struct Base {
        // Where it stands on the battlefield, across from the player's base at the origin.
        float x = 0, z = 0;
        float health = 0;
        float startSpawnDelay = 0;
        int plan = 0; // index into plans
        // Damage to each chest, by chest; the last one repeats.
        std::vector<float> loot;
    };
    struct Level {
        std::vector<Base> bases;
    };

    // Health fraction at or below which a base burns.
    float damagePercentToShowFire = 0.5f;
    std::vector<Unit> units;
    std::vector<Plan> plans;
    // By world, then level, in the order of worlds.json.
    std::vector<std::vector<Level>> worlds;

    // The waves of a base as it releases them, with the units' templates and values.
    std::vector<EnemyWave> WavesOf(const Base& base) const;

    // Read on first use from the data folder; a bad file throws a DataError.
    static const EnemyDesign& Loaded();
};

// Reads and checks enemies.json of the data folder `root`, which must give every level of
// `worlds` at least one base; throws a DataError. A repeating last wave without a wait, an empty
// plan and a chest threshold of 0 or less are refused.
EnemyDesign ReadEnemyDesign(const std::filesystem::path& root, const std::vector<WorldDesign>& worlds);

} // namespace content
