/*
 * Deploys guns onto a player base through PlayerBaseManager and checks which point takes them, how
 * they are set up and what happens when a deploy cannot be done. The fixture prepares two gun
 * templates; Base then builds the building, its points, the spawner and a manager that refers to
 * it. Calls go from the manager to the spawner, and the tests read the result from the spawner's
 * list of guns, the flashes and the scene. Guns are chosen by index, 0 for the Minigun and 1 for
 * the Mortar.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "game/Gameplay/Guns/BulletWeapon.h"
#include "game/Gameplay/Guns/PlayerBaseGunSpawner.h"
#include "game/Gameplay/Guns/PlayerBaseManager.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "tests/game/guns/GunArena.h"

using eng::GameObject;

namespace {
eng::ParticleSettings Quiet() {
    eng::ParticleSettings s;
    // Effects must be silent until something plays them, or the checks for a flash would pass
    // without a deploy.
    s.playOnAwake = false;
    return s;
}

class PlayerBaseGunSpawnerTest : public GunArena {
protected:
    PlayerBaseGunSpawnerTest() {
        for (const char* name : {"Minigun", "Mortar"}) {
            const eng::Template& shot = BulletTemplate({});
            // Capturing the bullet template by reference is sound because GunArena owns it by
            // pointer until the fixture is destroyed, so adding the second template does not move
            // the first.
            guns_.push_back(std::make_unique<eng::Template>(name, [&shot](GameObject& root) {
                auto* range = root.AddComponent<eng::SphereCollider>([](eng::SphereCollider& s) {
                    s.SetTrigger(true);
                    s.SetRadius(6);
                    // Left off on purpose: a gun found with its range enabled was switched on by
                    // the deploy and not by its template.
                    s.SetEnabled(false);
                });
                GameObject* barrel = GameObject::Create("Barrel", &root);
                // A muzzle flash of its own, which is no deploy flash.
                auto* flash =
                    barrel->AddComponent<eng::ParticleEffect>([](eng::ParticleEffect& p) { p.SetSettings(Quiet()); });
                root.AddComponent<BulletWeapon>([&](BulletWeapon& w) {
                    w._bullet = &shot;
                    w._guns = {barrel};
                    w._fireEffects = {flash};
                    w._collider = range;
                });
            }));
        }
    }

    // A base with `points` deploy points, each with a flash unless told otherwise.
    PlayerBaseGunSpawner& Base(int points, bool flashes = true) {
        GameObject* base = GameObject::Create("PlayerBaseBuilding");
        std::vector<eng::Ref<GameObject>> spots;
        for (int i = 0; i < points; ++i) {
            GameObject* spot = GameObject::Create("GunPoint", base);
            // Points stand 3 apart at height 3, from x = -3: three of them lie at -3, 0 and 3.
            spot->transform().SetLocalPosition({-3.0f + 3 * i, 3, 0});
            if (flashes)
                flashes_.push_back(
                    spot->AddComponent<eng::ParticleEffect>([](eng::ParticleEffect& p) { p.SetSettings(Quiet()); }));
            spots.push_back(spot);
        }
        auto* spawner = base->AddComponent<PlayerBaseGunSpawner>([&](PlayerBaseGunSpawner& s) {
            // The order of guns_ becomes the index that SpawnNeWeapon takes. The spawner gets raw
            // pointers, so guns_ has to keep the templates alive.
            for (auto& g : guns_) s._weapons.push_back(g.get());
            s._spawnPoints = spots;
        });
        manager_ = GameObject::Create("PlayerBaseManager")->AddComponent<PlayerBaseManager>([&](PlayerBaseManager& m) {
            m._playerBaseGunSpawner = spawner;
        });
        return *spawner;
    }

    PlayerBaseManager& manager() { return *manager_; }
    // In point order, so flashes_[i] belongs to point i; stays empty for a base built without
    // flashes.
    std::vector<eng::ParticleEffect*> flashes_;

private:
    std::vector<std::unique_ptr<eng::Template>> guns_;
    PlayerBaseManager* manager_ = nullptr;
};
} // namespace

TEST_F(PlayerBaseGunSpawnerTest, ThreePointsFillInOrderWhateverTheGunsAndAFourthDeployDoesNothing) {
    PlayerBaseGunSpawner& base = Base(3);
    ASSERT_EQ(PlayerBaseManager::Instance(), &manager());
    // Mixed and repeated indices show that the gun's index does not choose the point: Mortar,
    // Minigun, Mortar land on points 0, 1 and 2.
    for (int index : {1, 0, 1}) {
        EXPECT_TRUE(manager().HasFreeSlot());
        manager().SpawnNeWeapon(index);
    }
    EXPECT_FALSE(manager().HasFreeSlot());
    EXPECT_EQ(base.FreeSlots(), 0);
    manager().SpawnNeWeapon(0);
    ASSERT_EQ(base.SpawnWeapons().size(), 3u);
    const char* names[] = {"Mortar", "Minigun", "Mortar"};
    for (int i = 0; i < 3; ++i) {
        const Weapon& gun = *base.SpawnWeapons()[i];
        EXPECT_EQ(gun.gameObject()->name(), names[i]);
        EXPECT_EQ(gun.transform().parent(), &base._spawnPoints[i]->transform()) << "point " << i;
        EXPECT_NEAR(eng::Vec3::Distance(gun.transform().position(), base._spawnPoints[i]->transform().position()), 0,
                    1e-5f);
        EXPECT_TRUE(flashes_[i]->isPlaying()) << "point " << i << " flashed";
    }
    EXPECT_EQ(engine().FindAll<BulletWeapon>().size(), 3u) << "the fourth made no copy";
}

TEST_F(PlayerBaseGunSpawnerTest, ADeployedGunHasItsRangeOnWithTheBonusOfTheMomentAndFires) {
    // Set before the deploy, since the test is about the bonus in force at that moment: radius 6
    // plus 2 gives 8.
    modifiers().SetPlusRadius(2);
    PlayerBaseGunSpawner& base = Base(1);
    manager().SpawnNeWeapon(0);
    const Weapon& gun = *base.SpawnWeapons()[0];
    EXPECT_FLOAT_EQ(gun.Range(), 6 + 2);
    EXPECT_TRUE(gun._collider->enabled());
    // The single point is at (-3, 3, 0), so this walker stands 6 ahead and 3 below, about 6.7 away
    // and within the range of 8.
    Walker({-3, 0, 6}, 1000);
    EXPECT_LE(FramesToNextShot(80), 80);
}

TEST_F(PlayerBaseGunSpawnerTest, AnUnknownGunUsesNoPointAndAPointWithoutFlashStillTakesItsGun) {
    eng::LogCapture log;
    PlayerBaseGunSpawner& base = Base(2, false);
    // Two guns make 0 and 1 the valid indices; these lie below, just past and well past them.
    for (int index : {-1, 2, 7}) manager().SpawnNeWeapon(index);
    EXPECT_EQ(base.FreeSlots(), 2);
    EXPECT_TRUE(engine().FindAll<BulletWeapon>().empty());
    manager().SpawnNeWeapon(1);
    ASSERT_EQ(base.SpawnWeapons().size(), 1u);
    // The cast holds because both templates build a BulletWeapon.
    EXPECT_FALSE(static_cast<const BulletWeapon&>(*base.SpawnWeapons()[0])._fireEffects[0]->isPlaying())
        << "the gun's muzzle flash is not the point's";
    EXPECT_TRUE(log.Contains("no gun with index 7"));
    EXPECT_TRUE(log.Contains("has no flash effect"));
}

TEST_F(PlayerBaseGunSpawnerTest, WithoutASpawnerThereIsNoFreeSlotAndKeyUDeploysARandomGun) {
    GameObject::Create("PlayerBaseManager")->AddComponent<PlayerBaseManager>();
    EXPECT_FALSE(PlayerBaseManager::Instance()->HasFreeSlot());
    PlayerBaseManager::Instance()->SpawnNeWeapon(0);

    // Adds a second manager, this one with a spawner, beside the first that has none.
    PlayerBaseGunSpawner& base = Base(2);
    Frames(1);
    eng::Input::InjectKey(eng::InputEvent::Type::KeyDown, eng::KeyCode::U);
    Frames(1);
    EXPECT_EQ(base.SpawnWeapons().size(), 1u);
    // No key-up was injected, so the key still counts as held; further frames must not deploy
    // another gun.
    Frames(3);
    EXPECT_EQ(base.SpawnWeapons().size(), 1u) << "one press, one gun";
}
