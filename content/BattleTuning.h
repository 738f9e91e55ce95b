#pragma once
#include <vector>

namespace content {

// The designers' numbers of the route and the cars, in one place.
struct RouteTuning {
    // World units on the 40 x 44 battlefield, the base at the origin.
    float startRadius;
    float budget;
    float minStep;
    float closingDistance;
};

struct CarTuning {
    const char* name;
    float speed;      // world units per second
    float reloadTime; // seconds from death to respawn
    int mountPoints;  // guns it carries
    float bumperDamage;
};

struct CameraTuning {
    // Seconds of the blend from the drawing view to the gameplay view.
    float blend;
};

struct BattleTuning {
    RouteTuning route;
    // By car index: the jeep, the truck and the two-gun van.
    std::vector<CarTuning> cars;
    CameraTuning camera;
};

const BattleTuning& Tuning();

} // namespace content
