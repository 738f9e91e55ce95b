/*
 * Holds the table of effects as one static map, built on the first call of All() and returned by
 * const reference after that. An entry carries a deploy gun level, a list of ranged values or an
 * asset prefix; a default Kind carries none of these.
 */
#include "content/Readers/EffectKinds.h"

namespace content {

const EffectKinds::Kinds& EffectKinds::All() {
    // Builds a kind that has values only: deployGun stays 0 and constructPrefix null. BarbWire
    // gets five params this way, with wireCount a whole number from 1 to 50.
    auto valued = [](std::vector<Param> params) { return Kind{0, std::move(params), nullptr}; };
    // F tightens the lower bound: RushHour's plusSpeed is listed from 0 to 5, but as a factor it
    // must be above 0.
    const Param::Kind N = Param::Number, W = Param::Whole, F = Param::Factor;
    static const Kinds kinds = {
        // A gun item of each level asks for the deploy of its gun.
        {"DeployMinigun", Kind{1, {}, nullptr}},
        {"DeployFlamethrower", Kind{2, {}, nullptr}},
        {"DeployMortar", Kind{3, {}, nullptr}},
        {"DeployTurret", Kind{4, {}, nullptr}},
        {"BarbaraWarya", Kind{}},
        {"FireWall", Kind{}},
        {"BarbWire", valued({{"wireCount", 1, 50, W},
                             {"minRadius", 0, 20, N},
                             {"maxRadius", 0, 20, N},
                             {"minDistanceBetweenPieces", 0, 20, N},
                             {"maxAttempts", 1, 1000, W}})},
        {"TireWall", valued({{"wallCount", 1, 60, W}, {"wallSpacing", 0.1, 20, N}, {"wallDistance", 0.5, 20, N}})},
        {"MegaBumper", Kind{}},
        {"OilySteps", Kind{}},
        {"HellSteps", Kind{}},
        {"RushHour", valued({{"plusSpeed", 0, 5, F}, {"duration", 0.1, 600, N}})},
        {"HellRider", valued({{"projectileCount", 1, 30, W},
                              {"spawnDelay", 0, 10, N},
                              {"damage", 0, 100'000, N},
                              {"speed", 0.5, 60, N}})},
        {"UltraMegaBumper", valued({{"plusDamage", 0, 10, F}})},
        {"NeedForSpeed", valued({{"plusSpeed", 0, 5, F}})},
        {"DinnerTime", valued({{"heal", 0, 100'000, N}})},
        {"RoadRage", valued({{"minusFireRate", 0, 10, F}, {"duration", 0.1, 600, N}})},
        {"CreateCar", Kind{0, {}, "CreateCar"}},
        {"CreateWeapon", Kind{0, {}, "CreateWeapon"}},
        {"CoolGlasses", valued({{"plusRange", 0, 10, F}})},
        {"FastAsBullet", valued({{"minusFireRate", 0, 10, F}})},
        {"HeavyWeapons", valued({{"plusDamage", 0, 10, F}})},
        {"ChestRewardTask", valued({{"x", -18, 18, N}, {"z", -6, 30, N}})},
    };
    return kinds;
}

} // namespace content
