#include "content/Readers/WeaponValues.h"

#include "content/Readers/DataBounds.h"
#include "content/Readers/DataFile.h"

namespace content {

namespace {
// A gun waits at most this long between shots; a bullet lives at most this long.
constexpr double kMaxDelay = 60;

float Positive(const DataEntry& entry, const char* name, double max) {
    return static_cast<float>(entry[name].Positive(max));
}

// A delay of 0 would make a gun try again inside the attempt that started the wait; a range or
// a speed of 0 would make a gun that never fires or a bullet that never arrives.
BulletGunValues ReadBulletGun(const DataEntry& gun) {
    gun.OnlyKeys({"delay", "range", "damage", "bulletSpeed", "push", "areaRadius"});
    BulletGunValues v;
    v.delay = Positive(gun, "delay", kMaxDelay);
    v.range = Positive(gun, "range", DataBounds::kFieldSpan);
    v.damage = Positive(gun, "damage", DataBounds::kMaxDamage);
    v.bulletSpeed = Positive(gun, "bulletSpeed", DataBounds::kMaxSpeed);
    v.push = static_cast<float>(gun["push"].Number(0, 1000));
    if (auto area = gun.Find("areaRadius")) v.areaRadius = static_cast<float>(area->Positive(DataBounds::kFieldSpan));
    return v;
}

FlameValues ReadFlame(const DataEntry& gun) {
    gun.OnlyKeys({"delay", "range", "damage", "flameLength", "flameWidth"});
    FlameValues v;
    v.delay = Positive(gun, "delay", kMaxDelay);
    v.range = Positive(gun, "range", DataBounds::kFieldSpan);
    v.damage = Positive(gun, "damage", DataBounds::kMaxDamage);
    v.flameLength = Positive(gun, "flameLength", DataBounds::kFieldSpan);
    v.flameWidth = Positive(gun, "flameWidth", DataBounds::kFieldSpan);
    return v;
}

BulletFlightValues ReadBullets(const DataEntry& bullets) {
    bullets.OnlyKeys({"lifetime", "maxFlight"});
    return {Positive(bullets, "lifetime", kMaxDelay), Positive(bullets, "maxFlight", DataBounds::kLongDistance)};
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
