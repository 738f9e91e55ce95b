/*
 * Steps real frames in the GunArena field to check when a bullet gun fires, whom it aims at and
 * how a bullet ends. The gun tests place a gun and targets, let a chosen number of frames pass,
 * then read LastTarget, health and the count of new bullets. The bullet tests skip the gun: Fire
 * launches one, and a Ref to it turns false once it is destroyed. Frame counts stand for time at
 * 60 per second, so a changed delay, speed or distance needs its counts worked out again.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Gameplay/Guns/Bullet.h"
#include "game/Gameplay/Guns/BulletWeapon.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "tests/game/guns/GunArena.h"

using eng::Vec3;

namespace {
class BulletWeaponTest : public GunArena {};
// Sixty frames of 1/60 s add up to a hair under one second in floats.
constexpr int kOneSecond = 61;
} // namespace

TEST_F(BulletWeaponTest, WithNobodyInRangeItTriesEveryDelayAndFiresNothingUntilSomeoneComes) {
    BulletWeapon& gun = Gun({0, 1, 0}, 1, 5);
    Frames(4 * 60);
    EXPECT_EQ(NewBullets(), 0);
    EXPECT_EQ(gun.LastTarget(), nullptr);
    // Someone walks in during a wait: the next attempt, at most a delay later, fires.
    EnemyHealth& walker = Walker({0, 0, 4});
    // With no shot the helper returns its limit plus one, here 63, so the check against 62 fails
    // instead of passing on a timeout.
    const int frames = FramesToNextShot(kOneSecond + 1);
    EXPECT_LE(frames, kOneSecond + 1);
    EXPECT_EQ(gun.LastTarget(), &walker);
}

TEST_F(BulletWeaponTest, ABuildingEnteringRangeTakesOverFromTheWalkerAtTheNextAttempt) {
    BulletWeapon& gun = Gun({0, 1, 0}, 0.5f, 8, {.damage = 1});
    EnemyHealth& walker = Walker({2, 0, 4}, 1000);
    EnemyHealth& building = Building({0, 0, 30}, 1000);
    Frames(40);
    ASSERT_EQ(gun.LastTarget(), &walker);
    building.transform().SetPosition({-3, 0, 5});
    // Attempts lie about 30 frames apart at a 0.5 s delay. The checks at frames 42 and 77 stand on
    // either side of the one near frame 60, which is where the aim may change.
    Frames(2);
    EXPECT_EQ(gun.LastTarget(), &walker) << "the aim changes at an attempt, not at the contact";
    Frames(35);
    EXPECT_EQ(gun.LastTarget(), &building);
    Frames(90);
    EXPECT_LT(building.CurrentHealth(), 1000);
    EXPECT_EQ(gun.LastTarget(), &building) << "the building keeps the aim while it stands";
}

TEST_F(BulletWeaponTest, ADeadBuildingStillInRangeNeitherHoldsTheAimNorSilencesTheGun) {
    BulletWeapon& gun = Gun({0, 1, 0}, 0.25f, 8, {.damage = 5});
    EnemyHealth& building = Building({-3, 0, 5}, 50);
    EnemyHealth& walker = Walker({3, 0, 4}, 1000);
    Frames(20);
    ASSERT_EQ(gun.LastTarget(), &building);
    building.GetDamage(1000);
    ASSERT_TRUE(building.IsDie());
    Frames(90);
    EXPECT_EQ(gun.LastTarget(), &walker);
    EXPECT_LT(walker.CurrentHealth(), 1000) << "the gun goes on firing at the living";
    // The ruin has left the gun's list even though its contact never ended.
    for (const auto& e : gun.Enemies()) EXPECT_NE(e.Get(), &building);
}

TEST_F(BulletWeaponTest, RandomPicksAmongWalkersSkipTheDead) {
    BulletWeapon& gun = Gun({0, 1, 0}, 0.2f, 8, {.damage = 0.01f});
    std::vector<EnemyHealth*> walkers;
    for (float x : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) walkers.push_back(&Walker({x, 0, 5}, 1000));
    Frames(2);
    for (int i = 0; i < 4; ++i) walkers[i]->GetDamage(2000);
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Thirteen frames outlast the 12 of a 0.2 s delay, so a fresh pick falls between two
        // checks. Picks spread evenly over all five walkers would pass ten times running only once
        // in 5^10 tries.
        Frames(13);
        ASSERT_EQ(gun.LastTarget(), walkers[4]) << "attempt " << attempt;
    }
}

TEST_F(BulletWeaponTest, TheFireRateFactorChangesTheNextWaitOnly) {
    BulletWeapon& gun = Gun({0, 1, 0}, 1, 8, {.damage = 0.01f});
    Walker({0, 0, 5}, 1000);
    FramesToNextShot(2 * kOneSecond);
    // A wait of 1 s has just begun; the factor comes 0.2 s into it.
    Frames(12);
    modifiers().SetMinusFireRateWeapon(0.5f);
    EXPECT_FLOAT_EQ(gun.FireRate(), 0.5f);
    // The wait began at a shot and 12 frames are spent, so about 61 - 12 = 49 remain if the factor
    // leaves it alone. The wait after it takes 0.5 s, or 30 frames.
    EXPECT_NEAR(FramesToNextShot(2 * kOneSecond), kOneSecond - 12, 1) << "the running wait is not shortened";
    EXPECT_NEAR(FramesToNextShot(2 * kOneSecond), 30, 1) << "the next one is half as long";
}

TEST_F(BulletWeaponTest, ADelayOfZeroFiresOncePerFrameInsteadOfCallingItselfForEver) {
    BulletWeapon& gun = Gun({0, 1, 0}, 0, 8, {.damage = 0.01f});
    Walker({0, 0, 5}, 1000);
    int shots = 0;
    for (int f = 0; f < 30; ++f) {
        Frames(1);
        const int fresh = NewBullets();
        EXPECT_LE(fresh, 1) << "frame " << f;
        shots += fresh;
    }
    EXPECT_GE(shots, 25);
    EXPECT_NE(gun.LastTarget(), nullptr);
}

TEST_F(BulletWeaponTest, ASingleHitTakesTheFactoredDamagePushesTheEnemyAndEndsTheBullet) {
    modifiers().SetPlusDamageBullets(2);
    // Built by hand because the arena's walkers carry no Rigidbody, and the push is read from the
    // body's velocity. Damage 10 at factor 2 takes 20, leaving 80.
    eng::GameObject* e = eng::GameObject::Create("Zombie");
    e->transform().SetPosition({0, 0, 6});
    e->AddComponent<eng::SphereCollider>([](eng::SphereCollider& s) {
        s.SetRadius(0.5f);
        s.SetCenter({0, 1, 0});
    });
    auto* body = e->AddComponent<eng::Rigidbody>([](eng::Rigidbody& r) { r.SetUseGravity(false); });
    auto* enemy = e->AddComponent<EnemyHealth>();
    Frames(1);
    Bullet& bullet = Fire({.damage = 10, .speed = 30, .push = 3}, {0, 1, 0}, {0, 1, 6});
    eng::Ref<Bullet> shot = &bullet;
    Frames(30);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 80);
    EXPECT_GT(body->velocity().z, 0.5f) << "pushed along the bullet's flight";
    EXPECT_FALSE(shot) << "a bullet lives until its first collision";
}

TEST_F(BulletWeaponTest, ASingleHitBulletStrikingTheGroundIsGoneWithoutEffect) {
    EnemyHealth& walker = Walker({0.8f, 0, 0}, 100);
    Frames(1);
    // The bullet falls through the edge of the walker's trigger box, whose near side is at x = 0,
    // but misses the body: the centres pass 0.94 apart while the radii add up to 0.7. Moving
    // either one can turn this into a hit.
    eng::Ref<Bullet> shot = &Fire({.damage = 50}, {0, 3, -0.5f}, {0, 0, -0.5f});
    Frames(20);
    EXPECT_FALSE(shot);
    EXPECT_FLOAT_EQ(walker.CurrentHealth(), 100);
}

TEST_F(BulletWeaponTest, AnAreaBlastHitsEachEnemyNearByOnceAndPushesNone) {
    std::vector<EnemyHealth*> near;
    for (Vec3 at : {Vec3{1.2f, 0, 0}, Vec3{-1.2f, 0, 0}, Vec3{0, 0, 1.4f}}) near.push_back(&Walker(at, 100));
    EnemyHealth& far = Walker({6, 0, 0}, 100);
    Frames(1);
    eng::Ref<Bullet> shot = &Fire({.damage = 30, .area = true, .areaRadius = 2.5f}, {0, 4, 0}, {0, 0, 0});
    Frames(20);
    EXPECT_FALSE(shot);
    // Each has a body and an attack collider inside the blast: one hit each all the same.
    for (EnemyHealth* e : near) EXPECT_FLOAT_EQ(e->CurrentHealth(), 70) << e->transform().position().x;
    EXPECT_FLOAT_EQ(far.CurrentHealth(), 100);
}

TEST_F(BulletWeaponTest, ABulletThatHitsNothingIsRemovedAfterItsLifetimeOrOnceOutOfTheField) {
    eng::Ref<Bullet> slow = &Fire({.speed = 2, .lifetime = 1}, {0, 2, 0}, {0, 2, 10});
    eng::Ref<Bullet> fast = &Fire({.speed = 60, .lifetime = 100}, {0, 2, 0}, {0, 2, -10});
    // After 50 frames (0.83 s) the slow bullet is within its 1 s; after 65 (1.08 s) it is past it.
    // The fast one has a lifetime of 100 s, so only distance can end it here: 125 frames at speed
    // 60 make about 125 units, beyond the ground's edge at 100.
    Frames(50);
    EXPECT_TRUE(slow);
    Frames(15);
    EXPECT_FALSE(slow) << "gone after its lifetime";
    Frames(60);
    EXPECT_FALSE(fast) << "gone once far out of the field";
    EXPECT_EQ(BulletsAlive(), 0);
}
