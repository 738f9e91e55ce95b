// A car's ram against an enemy through real physics contacts.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/Cars/CarBumperDamage.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "tests/support/EngineFixture.h"

namespace {
using eng::Vec3;

// Puts one enemy with 100 health at z = 10 and builds cars on request. The enemy's box is 1 deep
// and a car's is 3 long, so a car at z = 0 is well clear and one at z = 9 overlaps it.
class Bumpers : public EngineFixture {
protected:
    Bumpers() {
        modifiers = eng::GameObject::Create("Modifiers")->AddComponent<DamageUpgradeManager>();
        auto* unit = eng::GameObject::Create("Zombie");
        unit->SetLayer(eng::Layers::NameToLayer("Enemy"));
        unit->transform().SetPosition({0, 0, 10});
        unit->AddComponent<eng::BoxCollider>([](eng::BoxCollider& b) { b.SetSize({1, 2, 1}); });
        enemy = unit->AddComponent<EnemyHealth>([](EnemyHealth& h) { h._startHealth = 100; });
    }
    CarBumperDamage* Car(Vec3 at) {
        auto* car = eng::GameObject::Create("Car");
        car->SetLayer(eng::Layers::NameToLayer("Player"));
        car->transform().SetPosition(at);
        car->AddComponent<eng::BoxCollider>([](eng::BoxCollider& b) { b.SetSize({2, 1, 3}); });
        auto* bumper = eng::GameObject::Create("Bumper", car);
        // Hidden from the start, so a bumper found active later was switched on by the code under
        // test.
        bumper->SetActive(false);
        return car->AddComponent<CarBumperDamage>([&](CarBumperDamage& d) {
            d._dmg = 15;
            d._bumper = bumper;
        });
    }
    void Ram(CarBumperDamage& car) {
        // The car is placed into the enemy, not driven there. The frames that follow let physics
        // report the contact.
        car.transform().SetPosition({0, 0, 9});
        Frames(2);
    }
    DamageUpgradeManager* modifiers = nullptr;
    EnemyHealth* enemy = nullptr;
};

TEST_F(Bumpers, ARamDealsTheBumperDamageTimesTheFactorEvenWithTheBumperHidden) {
    CarBumperDamage* car = Car({0, 0, 0});
    Frames(2);
    Ram(*car);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 85);
    // Backing off parts the two boxes, so the next Ram makes a fresh contact. The numbers are 100
    // - 15 = 85, then 85 - 15 * 2 = 55.
    car->transform().SetPosition({0, 0, 0});
    Frames(2);
    modifiers->SetPlusDamageBumper(2);
    Ram(*car);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 55) << "twice the damage, bumper still hidden";
    EXPECT_FALSE(car->_bumper->activeSelf());
}

TEST_F(Bumpers, TheBumperShowsWithTheContractAlsoOnCarsMadeAfterIt) {
    // The cars stand at x = -5 and x = 5, apart from each other and from the enemy, so only the
    // contract is at work.
    CarBumperDamage* early = Car({-5, 0, 0});
    modifiers->SetNeedBumper();
    EXPECT_TRUE(early->_bumper->activeSelf());
    CarBumperDamage* late = Car({5, 0, 0});
    EXPECT_TRUE(late->_bumper->activeSelf()) << "shown as soon as it is activated";
}

TEST_F(Bumpers, AnythingButAnEnemyIsRammedForNothing) {
    auto* rock = eng::GameObject::Create("Rock");
    rock->transform().SetPosition({0, 0, -10});
    rock->AddComponent<eng::BoxCollider>([](eng::BoxCollider& b) { b.SetSize({2, 2, 2}); });
    CarBumperDamage* car = Car({0, 0, -5});
    Frames(2);
    // At z = -9 the car overlaps the rock at z = -10, while the enemy is far off at z = 10 and
    // must keep its full health.
    car->transform().SetPosition({0, 0, -9});
    Frames(2);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 100);
}
} // namespace
