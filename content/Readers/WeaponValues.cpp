#include "content/Readers/WeaponValues.h"

#include "content/Readers/DataFile.h"

namespace content {

namespace {
float Positive(const DataEntry& entry, const char* name) {
    return static_cast<float>(entry[name].Positive());
}

// A delay of 0 would make a gun try again inside the attempt that started the wait; a range or
// a speed of 0 would make a gun that never fires or a bullet that never arrives.
BulletGunValues ReadBulletGun(const DataEntry& gun) {
    gun.OnlyKeys({"delay", "range", "damage", "bulletSpeed", "push", "areaRadius"});
    BulletGunValues v;
    v.delay = Positive(gun, "delay");
    v.range = Positive(gun, "range");
    v.damage = Positive(gun, "damage");
    v.bulletSpeed = Positive(gun, "bulletSpeed");
    v.push = static_cast<float>(gun["push"].Number(0, 1000));
    if (auto area = gun.Find("areaRadius")) v.areaRadius = static_cast<float>(area->Positive());
    return v;
}

FlameValues ReadFlame(const DataEntry& gun) {
    gun.OnlyKeys({"delay", "range", "damage", "flameLength", "flameWidth"});
    FlameValues v;
    v.delay = Positive(gun, "delay");
    v.range = Positive(gun, "range");
    v.damage = Positive(gun, "damage");
    v.flameLength = Positive(gun, "flameLength");
    v.flameWidth = Positive(gun, "flameWidth");
    return v;
}

BulletFlightValues ReadBullets(const DataEntry& bullets) {
    bullets.OnlyKeys({"lifetime", "maxFlight"});
    return {Positive(bullets, "lifetime"), Positive(bullets, "maxFlight")};
}

HealthBarValues ReadBars(const DataEntry& bars) {
    bars.OnlyKeys({"lerpDuration", "waitBeforeOffDuration", "lerpAlphaDuration"});
    auto seconds = [&](const char* name) { return static_cast<float>(bars[name].Number(0, 60)); };
    return {seconds("lerpDuration"), seconds("waitBeforeOffDuration"), seconds("lerpAlphaDuration")};
}
} // namespace

WeaponValues ReadWeaponValues(const DataEntry& file) {
    file.OnlyKeys({"guns", "bullets", "healthBars"});
    const DataEntry guns = file["guns"];
    guns.OnlyKeys({"minigun", "flameThrower", "mortar", "turret"});
    WeaponValues v;
    v.minigun = ReadBulletGun(guns["minigun"]);
    v.flameThrower = ReadFlame(guns["flameThrower"]);
    v.mortar = ReadBulletGun(guns["mortar"]);
    v.turret = ReadBulletGun(guns["turret"]);
    v.bullets = ReadBullets(file["bullets"]);
    v.healthBars = ReadBars(file["healthBars"]);
    return v;
}

const WeaponValues& Weapons() {
    static const WeaponValues values = ReadWeaponValues(DataFile::Open("weapons.json").Root());
    return values;
}

} // namespace content
