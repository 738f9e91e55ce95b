#pragma once

namespace content {

class DataEntry;

// A gun that fires bullets. Its range is the template's; the battle's range bonus comes on top
// when the gun is mounted or deployed.
struct BulletGunValues {
    // Seconds between two shots, above 0.
    float delay = 1;
    float range = 8;
    float damage = 10;
    float bulletSpeed = 30;
    // Impulse on a single-hit target with a body.
    float push = 0;
    // Above 0 for a blast that hurts everyone around the point of impact; 0 for a single hit.
    float areaRadius = 0;
};

struct FlameValues {
    float delay = 0.3f;
    float range = 5;
    // Damage to each enemy inside the flame at each burst.
    float damage = 5;
    // The flame's volume ahead of the nozzle.
    float flameLength = 5;
    float flameWidth = 2.6f;
};

// What removes a bullet that hits nothing.
struct BulletFlightValues {
    float lifetime = 3;
    float maxFlight = 60;
};

// The floating health bars of both sides, in seconds.
struct HealthBarValues {
    float lerpDuration = 0.3f;
    float waitBeforeOffDuration = 1;
    float lerpAlphaDuration = 0.5f;
};

// data/weapons.json: {"guns": {"minigun", "flameThrower", "mortar", "turret"}, "bullets",
// "healthBars"} with the members above.
struct WeaponValues {
    BulletGunValues minigun;
    FlameValues flameThrower;
    BulletGunValues mortar;
    BulletGunValues turret;
    BulletFlightValues bullets;
    HealthBarValues healthBars;
};

// The values of data/weapons.json, read and checked on first use; a bad file throws a DataError.
const WeaponValues& Weapons();

// Reads and checks the top value of a weapons file; throws a DataError.
WeaponValues ReadWeaponValues(const DataEntry& file);

} // namespace content
