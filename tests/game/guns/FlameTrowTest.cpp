#include <gtest/gtest.h>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "game/Gameplay/Guns/BulletWeapon.h"
#include "game/Gameplay/Guns/FlameTrigger.h"
#include "game/Gameplay/Guns/FlameTrow.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "tests/game/guns/GunArena.h"

namespace {
class FlameTrowTest : public GunArena {
protected:
    bool ParticlePlaying(const FlameTrow& f) { return f._flameParticle->isPlaying(); }
};
} // namespace

TEST_F(FlameTrowTest, EveryBurstBurnsAllInsideTheFlameOnceAndItGoesOutWhenTheLastEnemyLeaves) {
    FlameTrow& flamer = Flamer({0, 0, 0}, 0.5f, 8, 5);
    EXPECT_FALSE(flamer.IsBurning());
    EnemyHealth& a = Walker({0.5f, 0, 2}, 100);
    EnemyHealth& b = Walker({-0.5f, 0, 3}, 100);
    EnemyHealth& outside = Walker({5, 0, -4}, 100);
    Frames(3 * 60 + 5);
    ASSERT_TRUE(flamer.IsBurning());
    EXPECT_TRUE(ParticlePlaying(flamer));
    // The volume is shown with the first burst; its contacts begin a step later, so that first
    // burst burns nobody. Every burst after it burns both, the target or not, once each.
    const float burnt = 100 - a.CurrentHealth();
    EXPECT_GT(burnt, 0);
    EXPECT_FLOAT_EQ(100 - b.CurrentHealth(), burnt);
    EXPECT_EQ(static_cast<int>(burnt) % 5, 0);
    EXPECT_LE(burnt, 6 * 5);
    EXPECT_FLOAT_EQ(outside.CurrentHealth(), 100) << "in range but out of the flame";

    // Everyone walks away: the next attempt puts the flame out and hides the volume.
    for (EnemyHealth* e : {&a, &b, &outside}) e->transform().SetPosition({0, 0, 60});
    Frames(35);
    EXPECT_FALSE(flamer.IsBurning());
    EXPECT_FALSE(ParticlePlaying(flamer));
    EXPECT_EQ(flamer.LastTarget(), nullptr);

    // One comes back: the flame lights again and burns it once per burst, never twice.
    a.transform().SetPosition({0, 0, 2});
    const float before = a.CurrentHealth();
    Frames(2 * 60 + 5);
    EXPECT_TRUE(flamer.IsBurning());
    EXPECT_EQ(flamer._flameCollider->Enemies().size(), 1u);
    EXPECT_GT(before - a.CurrentHealth(), 0);
    EXPECT_LE(before - a.CurrentHealth(), 5 * 5);
}

TEST_F(FlameTrowTest, TheFlameTakesTheBulletDamageFactor) {
    modifiers().SetPlusDamageBullets(3);
    FlameTrow& flamer = Flamer({0, 0, 0}, 0.25f, 8, 2);
    EnemyHealth& a = Walker({0, 0, 2}, 1000);
    Frames(2 * 60);
    ASSERT_TRUE(flamer.IsBurning());
    const float burnt = 1000 - a.CurrentHealth();
    EXPECT_GT(burnt, 0);
    EXPECT_EQ(static_cast<int>(burnt) % 6, 0) << "bursts of 2 x 3";
}

TEST_F(FlameTrowTest, ADeadBuildingInRangeDoesNotKeepTheFlameFromTheLiving) {
    FlameTrow& flamer = Flamer({0, 0, 0}, 0.25f, 10, 4);
    EnemyHealth& ruin = Building({-6, 0, 5}, 10);
    EnemyHealth& walker = Walker({0, 0, 2}, 1000);
    Frames(2);
    ruin.GetDamage(100);
    Frames(2 * 60);
    EXPECT_EQ(flamer.LastTarget(), &walker);
    EXPECT_TRUE(flamer.IsBurning());
    EXPECT_LT(walker.CurrentHealth(), 1000);
}

TEST_F(FlameTrowTest, TheVolumeHoldsEachEnemyOnceAndADeadOneTakesNothing) {
    FlameTrow& flamer = Flamer({0, 0, 0}, 0.25f, 10, 4);
    EnemyHealth& walker = Walker({0, 0, 2}, 1000);
    Frames(60);
    FlameTrigger& volume = *flamer._flameCollider;
    // Enemies met again while the volume is shown again are not counted twice.
    for (int i = 0; i < 3; ++i) {
        volume.gameObject()->SetActive(false);
        volume.gameObject()->SetActive(true);
        Frames(2);
    }
    EXPECT_EQ(volume.Enemies().size(), 1u);
    // Its body steps out while its wider attack collider still touches the flame: still inside.
    walker.transform().SetPosition({2.1f, 0, 2});
    Frames(2);
    EXPECT_EQ(volume.Enemies().size(), 1u);
    walker.transform().SetPosition({5, 0, 2});
    Frames(2);
    EXPECT_TRUE(volume.Enemies().empty());
    walker.transform().SetPosition({0, 0, 2});
    Frames(2);
    walker.GetDamage(walker.CurrentHealth());
    ASSERT_TRUE(walker.IsDie());
    const float left = walker.CurrentHealth();
    volume.SetDamageToEnemies(50);
    EXPECT_FLOAT_EQ(walker.CurrentHealth(), left);
}

TEST_F(FlameTrowTest, DelaysAreReadWithTheFactorAndWrittenWithoutTakingItOut) {
    FlameTrow& flamer = Flamer({0, 0, 0}, 0.4f, 5, 1);
    BulletWeapon& gun = Gun({10, 1, 0}, 1, 5);
    modifiers().SetMinusFireRateWeapon(0.5f);
    EXPECT_FLOAT_EQ(flamer.FireRate(), 0.2f);
    // What the road-rage spell does through any gun: the value it read, scaled, written back.
    for (Weapon* w : std::initializer_list<Weapon*>{&flamer, &gun}) w->SetFireRate(w->FireRate() * 3);
    EXPECT_FLOAT_EQ(flamer._firerate, 0.6f);
    EXPECT_FLOAT_EQ(gun.FireRate(), 0.75f);
    // The flame thrower's own setter shortens its delay; the bullet gun's sets it.
    flamer.SetFireRate(0.1f);
    EXPECT_FLOAT_EQ(flamer._firerate, 0.5f);
    gun.SetFireRate(2);
    EXPECT_FLOAT_EQ(gun._firerate, 2);
}
