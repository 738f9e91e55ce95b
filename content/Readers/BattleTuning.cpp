/*
 * Turns convoy.json into a BattleTuning. Each object is first held to its known keys, then read
 * member by member within fixed limits, so a caller gets a complete tuning or an exception.
 * Tuning() keeps one result for the whole program, while ReadBattleTuning reads afresh on each
 * call from the folder it is given.
 */
#include "content/Readers/BattleTuning.h"

#include "content/Readers/DataBounds.h"
#include "content/Readers/DataFile.h"
#include "game/Merge/MergeRule.h"

namespace content {

namespace {
float Distance(const DataEntry& e) {
    return static_cast<float>(e.Number(0, DataBounds::kFieldSpan));
}

RouteTuning ReadRoute(const DataEntry& route) {
    route.OnlyKeys({"startRadius", "budget", "minStep", "closingDistance"});
    RouteTuning r;
    r.startRadius = static_cast<float>(route["startRadius"].Positive(DataBounds::kFieldSpan));
    r.budget = static_cast<float>(route["budget"].Positive(DataBounds::kLongDistance));
    r.minStep = Distance(route["minStep"]);
    r.closingDistance = Distance(route["closingDistance"]);
    return r;
}

// Car `index` is made from the car item of spawn index `index`: the two-gun item's car needs two
// mount points, every other one.
CarTuning ReadCar(const DataEntry& car, int index, const CarLooks& looks) {
    car.OnlyKeys({"look", "speed", "reloadTime", "guns", "health", "resistance", "bumperDamage"});
    CarTuning c;
    const DataEntry look = car["look"];
    // The result is not kept: the car stores the look's name, not its number.
    look.Name(looks);
    c.look = look.Text();
    c.speed = static_cast<float>(car["speed"].Positive(DataBounds::kMaxSpeed));
    c.reloadTime = static_cast<float>(car["reloadTime"].Number(0, DataBounds::kMaxSeconds));
    // Int admits 1 or 2, then the index decides which: guns 1 at kTwoGunCarIndex fails, and so
    // does guns 2 at any other index.
    c.guns = car["guns"].Int(1, 2);
    const int guns = index == MergeRule::kTwoGunCarIndex ? 2 : 1;
    if (c.guns != guns) car["guns"].Fail("does not match the car item, which takes " + std::to_string(guns));
    c.health = static_cast<float>(car["health"].Positive(DataBounds::kMaxHealth));
    c.resistance = static_cast<float>(car["resistance"].Number(0, 1));
    c.bumperDamage = static_cast<float>(car["bumperDamage"].Number(0, DataBounds::kMaxDamage));
    return c;
}
} // namespace

const CarLooks& CarLookNames() {
    static const CarLooks looks = {{"Jeep", 0}, {"Truck", 1}, {"Van", 2}};
    return looks;
}

BattleTuning ReadBattleTuning(const std::filesystem::path& root, const CarLooks& looks) {
    DataEntry file = DataFile::Open(root, "convoy.json").Root();
    file.OnlyKeys({"route", "cameraBlend", "cars"});
    BattleTuning t;
    t.route = ReadRoute(file["route"]);
    t.cameraBlend = static_cast<float>(file["cameraBlend"].Number(0, 10));
    // The board's car items name these by index; items.json may not chain more car levels.
    const std::vector<DataEntry> list = file["cars"].List();
    // The position in the file becomes the car's index, so reordering the cars changes which one
    // must have two guns.
    for (size_t i = 0; i < list.size(); ++i) t.cars.push_back(ReadCar(list[i], static_cast<int>(i), looks));
    return t;
}

const BattleTuning& Tuning() {
    // If the read throws, the static stays uninitialised and the next call tries again.
    static const BattleTuning tuning = ReadBattleTuning(DataRoot(), CarLookNames());
    return tuning;
}

} // namespace content
