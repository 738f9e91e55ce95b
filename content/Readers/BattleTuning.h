#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace content {

// The designers' numbers of the route and the cars, as data/convoy.json gives them.
struct RouteTuning {
    // World units on the 40 x 44 battlefield, the base at the origin.
    float startRadius = 0;
    float budget = 0;
    float minStep = 0;
    float closingDistance = 0;
};

struct CarTuning {
    // Which of the car looks of content it wears ("Jeep", "Truck", "Van").
    std::string look;
    float speed = 0;      // world units per second
    float reloadTime = 0; // seconds from death to respawn
    int guns = 1;         // mount points
    float health = 0;
    float resistance = 0; // share of each hit it shrugs off
    float bumperDamage = 0;
};

struct BattleTuning {
    RouteTuning route;
    // Seconds of the blend from the drawing view to the gameplay view.
    float cameraBlend = 0;
    // By car index, the index of the car items (Auto levels 1, 2, 3).
    std::vector<CarTuning> cars;
};

using CarLooks = std::map<std::string, int, std::less<>>;
// The car looks the game draws, by the names convoy.json gives them.
const CarLooks& CarLookNames();

// Read on first use; a bad file throws a DataError.
const BattleTuning& Tuning();
// Reads and checks convoy.json of the data folder `root`, whose cars wear looks of `looks`;
// throws a DataError.
BattleTuning ReadBattleTuning(const std::filesystem::path& root, const CarLooks& looks);

} // namespace content
