#pragma once
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Template.h"
#include "engine/math/Vec3.h"
#include "tests/support/EngineFixture.h"

namespace eng {
class GameObject;
}
class Bullet;
class BulletWeapon;
class DamageUpgradeManager;
class EnemyHealth;
class FlameTrow;

// What a test bullet is made of.
struct TestBullet {
    float damage = 10;
    float speed = 30;
    float push = 0;
    bool area = false;
    float areaRadius = 0;
    float lifetime = 3;
};

// A small field for guns with real physics: a ground, the battle's modifiers, enemies that stand
// where they are put (walkers or buildings, each with a body collider and a second one), guns
// built the way the gun templates build them, and a count of the bullets fired.
class GunArena : public EngineFixture {
protected:
    GunArena();

    // A template of one bullet.
    const eng::Template& BulletTemplate(const TestBullet& shot);
    // A gun at `at` with its range switched on and widened by the battle's bonus.
    BulletWeapon& Gun(eng::Vec3 at, float delay, float range, const TestBullet& bullet = {});
    // A flame thrower at `at` facing +z: its flame volume reaches `flameLength` ahead.
    FlameTrow& Flamer(eng::Vec3 at, float delay, float range, float damage, float flameLength = 4);
    EnemyHealth& Walker(eng::Vec3 at, float health = 100);
    EnemyHealth& Building(eng::Vec3 at, float health = 100);
    // A bullet launched from `from` towards `towards`.
    Bullet& Fire(const TestBullet& shot, eng::Vec3 from, eng::Vec3 towards);

    // Bullets that appeared since the last call, for a caller stepping frame by frame.
    int NewBullets();
    int BulletsAlive() const;
    // Frames until the next bullet appears, at most `limit` (then `limit` + 1).
    int FramesToNextShot(int limit);

    DamageUpgradeManager& modifiers() { return *modifiers_; }

private:
    EnemyHealth& Enemy(const char* name, eng::Vec3 at, float health, int type);

    DamageUpgradeManager* modifiers_ = nullptr;
    std::vector<std::unique_ptr<eng::Template>> templates_;
    std::set<uint64_t> seen_;
};
