#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <map>

namespace content {

class DataEntry;

// The looks a unit can wear, each drawn by a unit template. A strider is sure-footed: slowing
// areas do not hold it.
enum class UnitLook { Walker, Brute, Strider };

// The enemy side of the game as data/enemies.json describes it: the units with their values and
// the wave plans made of them. The levels' enemy bases (worlds.json) name the plans.
struct EnemyDesign {
    using Names = std::map<std::string, int, std::less<>>;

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
    // Where it stands is the level's field's (fields.json).
    struct Base {
        float health = 0;
        float startSpawnDelay = 0;
        int plan = 0; // index into plans
        // Damage to each chest, by chest; the last one repeats.
        std::vector<float> loot;
    };

    // Health fraction at or below which a base burns.
    float damagePercentToShowFire = 0.5f;
    // How a level that neither side is winning still ends: every repeat of a base's last wave
    // from growAfter seconds after its first wave on multiplies its units' health and damage by
    // repeatGrowth (above 1), up to maxGrowth times the wave's values; a base never hit starts
    // its waves wakeAfter seconds after the route is handed over.
    float growAfter = 0;
    float repeatGrowth = 1;
    float maxGrowth = 1;
    float wakeAfter = 0;
    std::vector<Unit> units;
    std::vector<Plan> plans;
    // The plans by name, for the bases that name them.
    Names planNames;

    // Read on first use from the data folder; a bad file throws a DataError.
    static const EnemyDesign& Loaded();
};

// The unit looks by the names enemies.json gives them.
const EnemyDesign::Names& UnitLookNames();

// Reads and checks enemies.json of the data folder `root`; throws a DataError. A repeating last
// wave without a wait and an empty plan are refused.
EnemyDesign ReadEnemyDesign(const std::filesystem::path& root);

// Reads and checks one enemy base of a level, whose plan is one of `plans`; throws a DataError. A
// chest threshold of 0 or less is refused.
EnemyDesign::Base ReadEnemyBase(const DataEntry& base, const EnemyDesign::Names& plans);

} // namespace content
