// Cars on a small navigable field: made at the base with their guns, driving the route on their
// navigation agents, and coming back after their death by the wall clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSurface.h"
#include "game/Gameplay/Cars/Car.h"
#include "game/Gameplay/Cars/CarManager.h"
#include "game/Gameplay/Cars/CarSpawner.h"
#include "game/Gameplay/Cars/PlayerBase.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "tests/support/EngineFixture.h"

namespace {
using eng::Vec3;

// A flat field 60 by 60 with its top at y = 0, a base, a car manager, and templates for four guns
// and three cars. Cars 0 and 1 have one mount point, car 2 has two. Tests refer to cars and guns
// by their index in these lists.
class Cars : public EngineFixture {
protected:
    Cars() {
        modifiers = eng::GameObject::Create("Modifiers")->AddComponent<DamageUpgradeManager>();
        auto* ground = eng::GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<eng::NavSurface>([](eng::NavSurface& s) { s.SetSize({60, 1, 60}); });
        // The order fixes the gun indexes used by the tests: 0 Minigun, 1 Flamer, 2 Mortar, 3
        // Blaster.
        for (const char* name : {"Minigun", "Flamer", "Mortar", "Blaster"}) guns_.emplace_back(name, [](auto&) {});
        // The lambda copies i because it runs later, when a car is made, and the loop variable no
        // longer exists by then.
        for (int i = 0; i < 3; ++i)
            cars_.emplace_back(std::string("Car") + std::to_string(i),
                               [this, i](eng::GameObject& root) { BuildCar(root, i == 2 ? 2 : 1); });
        auto* baseObject = eng::GameObject::Create("PlayerBase");
        base = baseObject->AddComponent<PlayerBase>([this](PlayerBase& b) {
            // The base keeps the addresses of the templates, so cars_ has to be filled before this
            // and must outlive the base's use of them.
            for (const auto& t : cars_) b._tempCarToSpawn.push_back(&t);
        });
        manager = eng::GameObject::Create("CarManager")->AddComponent<CarManager>([this](CarManager& m) {
            m._playerBase = base;
        });
        // Built once the ground surface exists and before a test makes its first car, since the
        // agents need the mesh to drive on.
        eng::NavMesh::Get().Build();
    }

    // Builds one car from its template. The agent, mount points, trail object and health come
    // first because the Car component is then given references to them.
    void BuildCar(eng::GameObject& root, int mounts) {
        auto* agent = root.AddComponent<eng::NavMeshAgent>([](eng::NavMeshAgent& a) { a.SetAcceleration(40); });
        std::vector<eng::Ref<eng::GameObject>> points;
        for (int i = 0; i < mounts; ++i) points.push_back(eng::GameObject::Create("Mount" + std::to_string(i), &root));
        auto* oil = eng::GameObject::Create("Oil", &root);
        // Starts switched off, so the trail tests can tell when it is turned on.
        oil->SetActive(false);
        auto* health = root.AddComponent<PlayerHealth>([](PlayerHealth& h) {
            h._playerType = PLayerType::Car;
            h._startHealth = 100;
        });
        root.AddComponent<Car>([&](Car& c) {
            c._playerHealth = health;
            // Tests calculate with these values: speed 8 becomes 10 under a factor of 1.25, and a
            // dead car is due back after 5 seconds.
            c._speed = 8;
            c._reloadTime = 5;
            c._agent = agent;
            c._weponPoint = points;
            c._oil = oil;
            // Each car gets the addresses of all four gun templates, in index order.
            for (const auto& g : guns_) c._weapons.push_back(&g);
            c._carDieEffect = &explosion_;
        });
    }
    void Route(std::vector<Vec3> points) {
        manager->SetPathForCar(std::make_shared<std::vector<Vec3>>(std::move(points)));
    }
    // Returns null when the base has no template for the car index. A bad gun index still gives a
    // car, only without that gun.
    Car* Make(int car, int gun) {
        eng::GameObject* made = base->SpawnNewCarWithIndex(car, gun);
        return made ? made->GetComponent<Car>() : nullptr;
    }
    // The respawn tests read this list as being in the order the cars were made, with the newest
    // at the back.
    std::vector<Car*> CarsOnField() { return engine().FindAll<Car>(); }
    // Its health runs out, as enemies would do it.
    static void Kill(Car& car) { car._playerHealth->GetDamage(1000); }
    static std::vector<std::string> GunNames(const Car& car) {
        std::vector<std::string> names;
        // A gun whose object has been destroyed shows up as "<gone>", so the comparison fails with
        // a readable name and nothing is dereferenced.
        for (const auto& g : car.CurrentWeapons()) names.push_back(g ? g->name() : "<gone>");
        return names;
    }
    // The route points the car heads for, in order, over `seconds`.
    std::vector<int> Visits(Car& car, float seconds) {
        // The car may be destroyed during the run. The Ref then turns false and the loop stops,
        // keeping what was recorded so far.
        eng::Ref<Car> ref = &car;
        std::vector<int> out;
        // Counts on 60 frames to the second, so 20 seconds are 1200 passes.
        for (int f = 0; f < static_cast<int>(seconds * 60) && ref; ++f) {
            // Adds a number only when it changes, so a point the car heads for over many frames is
            // listed once.
            if (out.empty() || out.back() != ref->CurrentPointNumber()) out.push_back(ref->CurrentPointNumber());
            Frames(1);
        }
        return out;
    }

    DamageUpgradeManager* modifiers = nullptr;
    PlayerBase* base = nullptr;
    CarManager* manager = nullptr;

private:
    // Cars and the base hold pointers to the elements. A deque leaves them in place when it grows
    // at the back, while a vector could move them and leave those pointers dangling.
    std::deque<eng::Template> guns_;
    std::deque<eng::Template> cars_;
    eng::Template explosion_{"Explosion", [](auto&) {}};
};

TEST_F(Cars, AFivePointRouteIsDrivenFromPointOneAroundAndOn) {
    Route({{0, 0, 0}, {8, 0, 4}, {8, 0, 12}, {-8, 0, 12}, {-8, 0, 4}});
    Car* car = Make(0, 0);
    ASSERT_NE(car, nullptr);
    Frames(1);
    std::vector<int> visits = Visits(*car, 20);
    ASSERT_GE(visits.size(), 6u) << "the car keeps going";
    // Point 0 is not the first target. The numbers run 1 to 4, wrap to 0 and go on to 1, so six
    // entries cover the wrap and the step after it.
    EXPECT_EQ(std::vector<int>(visits.begin(), visits.begin() + 6), (std::vector<int>{1, 2, 3, 4, 0, 1}));
    EXPECT_LE(Vec3::Distance(car->transform().position(), car->CurrentPoint()), 40.0f);
}

TEST_F(Cars, AOnePointRouteSendsTheCarToItsPointAgainAndAgain) {
    Route({{5, 0, 5}});
    Car* car = Make(0, 0);
    // Five seconds at 60 frames each. With a single point the number stays 0, yet the car must
    // still count as moving.
    Frames(300);
    EXPECT_EQ(car->CurrentPointNumber(), 0);
    EXPECT_TRUE(car->IsMoving());
    EXPECT_LE(Vec3::Distance(car->transform().position(), {5, 0, 5}), 1.5f);
}

TEST_F(Cars, ACarMadeBeforeTheRouteStandsStill) {
    // The order is what matters here: the car is made and runs five frames with no route. The
    // route set afterwards must not reach it, even two seconds later.
    Car* car = Make(0, 0);
    Frames(5);
    Route({{0, 0, 0}, {8, 0, 8}});
    Frames(120);
    EXPECT_FALSE(car->IsMoving());
    EXPECT_LE(Vec3::Distance(car->transform().position(), {0, 0, 0}), 0.5f);
}

TEST_F(Cars, GunsGoOnTheirMountPointsAndBadIndexesAreLoggedAndSkipped) {
    Car* one = Make(0, 1);
    EXPECT_EQ(GunNames(*one), (std::vector<std::string>{"Flamer"}));
    EXPECT_EQ(one->CurrentWeapons()[0]->transform().parent(), &one->_weponPoint[0]->transform());
    EXPECT_EQ(one->CarIndex(), 0);
    EXPECT_EQ(one->WeaponIndex(), 1);
    // -1 stands for no second gun.
    EXPECT_EQ(one->SecondWeaponIndex(), -1);

    // The second argument is the gun for mount 0 and the third the gun for mount 1, so 3 and 0
    // give Blaster, then Minigun.
    Car* van = base->SpawnNewCarWithIndex(2, 3, 0)->GetComponent<Car>();
    EXPECT_EQ(GunNames(*van), (std::vector<std::string>{"Blaster", "Minigun"}));
    EXPECT_EQ(van->CurrentWeapons()[1]->transform().parent(), &van->_weponPoint[1]->transform());
    EXPECT_EQ(van->SecondWeaponIndex(), 0);

    eng::LogCapture log;
    // With four guns the valid indexes are 0 to 3. The car is still made, with no gun on it.
    Car* badGun = Make(1, 7);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Car: no gun with index 7"));
    EXPECT_TRUE(GunNames(*badGun).empty());
    // Car 0 has one mount point. The first gun takes it, and the second finds no mount 1 and is
    // left out.
    Car* twoOnOne = base->SpawnNewCarWithIndex(0, 0, 2)->GetComponent<Car>();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Car: no mount point 1 for gun 2"));
    EXPECT_EQ(GunNames(*twoOnOne), (std::vector<std::string>{"Minigun"}));
    // Three templates give the indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_EQ(base->SpawnNewCarWithIndex(3, 0), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "PlayerBase: no car template with index 3"));
}

// Counted from the jeep's death, the truck dies at 2 s. Nothing is back at 2 + 2.9 = 4.9 s, the
// jeep returns at 5 s and the truck at 7 s, which is 5 s after its own death.
TEST_F(Cars, TwoDeathsComeBackByTheWallClockInOrderOfDeath) {
    Route({{0, 0, 0}, {8, 0, 8}, {-8, 0, 8}});
    Car* jeep = Make(0, 2);
    Car* truck = Make(1, 1);
    Frames(30);
    Kill(*jeep);
    Frames(1);
    EXPECT_EQ(CarsOnField().size(), 1u);
    ASSERT_EQ(manager->Reloads().size(), 1u);
    eng::WallClock::Advance(2);
    Kill(*truck);
    Frames(1);
    EXPECT_TRUE(CarsOnField().empty());
    // The reload runs on the wall clock: a paused game does not hold it up.
    eng::Time::SetTimeScale(0);
    eng::WallClock::Advance(2.9);
    Frames(1);
    EXPECT_TRUE(CarsOnField().empty()) << "4.9 s after the first death";
    eng::WallClock::Advance(0.1);
    Frames(1);
    ASSERT_EQ(CarsOnField().size(), 1u) << "5 s after the first death";
    EXPECT_EQ(CarsOnField()[0]->CarIndex(), 0);
    // Gun index 2 is the Mortar, so the jeep returns with the gun it died with.
    EXPECT_EQ(GunNames(*CarsOnField()[0]), (std::vector<std::string>{"Mortar"}));
    EXPECT_LT(Vec3::Distance(CarsOnField()[0]->transform().position(), base->transform().position()), 0.01f);
    eng::WallClock::Advance(2);
    Frames(1);
    ASSERT_EQ(CarsOnField().size(), 2u);
    EXPECT_EQ(CarsOnField()[1]->CarIndex(), 1);
    EXPECT_TRUE(manager->Reloads().empty());
    // The time scale is set through a static call and is not tied to this test's objects, so it is
    // put back to 1.
    eng::Time::SetTimeScale(1);
}

TEST_F(Cars, RecordsDueTogetherComeBackInListOrderInOneFrame) {
    Car* a = Make(2, 3);
    Car* b = Make(0, 1);
    Car* c = Make(1, 0);
    Frames(1);
    // The cars die in the order 2, 0, 1, which differs from the index order. A respawn sorted by
    // car index would therefore be noticed.
    for (Car* car : {a, b, c}) Kill(*car);
    Frames(1);
    // Ten seconds are past the 5 second reload for all three, so one frame has to bring them all
    // back.
    eng::WallClock::Advance(10);
    Frames(1);
    std::vector<int> order;
    for (Car* c : CarsOnField()) order.push_back(c->CarIndex());
    EXPECT_EQ(order, (std::vector<int>{2, 0, 1}));
}

TEST_F(Cars, ATwoGunCarComesBackWithBothGuns) {
    // Guns 1 and 3 differ from each other and from the car's index, so swapped or lost numbers
    // would show.
    Car* van = base->SpawnNewCarWithIndex(2, 1, 3)->GetComponent<Car>();
    Frames(1);
    Kill(*van);
    Frames(1);
    eng::WallClock::Advance(5);
    Frames(1);
    ASSERT_EQ(CarsOnField().size(), 1u);
    EXPECT_EQ(GunNames(*CarsOnField()[0]), (std::vector<std::string>{"Flamer", "Blaster"}));
    EXPECT_EQ(CarsOnField()[0]->SecondWeaponIndex(), 3);
}

// The count goes up with each car made and does not drop when one dies. Two cars and one respawn
// give 3, and the newest car's priority equals that count.
TEST_F(Cars, EveryCarMadeDrivesWithALaterPriorityRespawnsIncluded) {
    Car* a = Make(0, 0);
    Car* b = Make(1, 0);
    EXPECT_EQ(Car::Count(), 2);
    EXPECT_EQ(a->_agent->avoidancePriority(), 1);
    EXPECT_EQ(b->_agent->avoidancePriority(), 2);
    Frames(1);
    Kill(*b);
    Frames(1);
    eng::WallClock::Advance(5);
    Frames(1);
    EXPECT_EQ(Car::Count(), 3);
    EXPECT_EQ(CarsOnField().back()->_agent->avoidancePriority(), 3);
}

TEST_F(Cars, TheDeveloperKeyAMakesARandomCarWithTheGunOfItsIndex) {
    // Press and release are both queued before the frame runs, so the single frame sees one
    // complete key stroke.
    eng::Input::InjectKey(eng::InputEvent::Type::KeyDown, eng::KeyCode::A);
    eng::Input::InjectKey(eng::InputEvent::Type::KeyUp, eng::KeyCode::A);
    Frames(1);
    ASSERT_EQ(CarsOnField().size(), 1u);
    const Car* car = CarsOnField()[0];
    // The car is random, so its gun is checked against the car's own index. There are more guns
    // than cars, so each car index also names a gun.
    EXPECT_EQ(car->WeaponIndex(), car->CarIndex());
    EXPECT_EQ(car->CurrentWeapons().size(), 1u);
}

TEST_F(Cars, TheSpawnerMakesACarAtItsPointAndOnlyTheFirstSpawnerStays) {
    auto* point = eng::GameObject::Create("SpawnPoint");
    point->transform().SetPosition({4, 0, -2});
    auto add = [&](const char* name) {
        return eng::GameObject::Create(name)->AddComponent<CarSpawner>([&](CarSpawner& s) {
            // Takes over the base's list, so car indexes mean the same for the spawner as for the
            // base.
            s._carsToSpawn = base->_tempCarToSpawn;
            s._spawnPoint = point;
        });
    };
    CarSpawner* spawner = add("CarSpawner");
    // Held through a Ref because this spawner's object is destroyed during the next frame, when a
    // raw pointer would dangle.
    eng::Ref<eng::GameObject> later = add("LaterSpawner")->gameObject();
    Frames(1);
    EXPECT_FALSE(later) << "a second spawner removes itself";
    EXPECT_EQ(CarSpawner::Instance(), spawner);

    eng::GameObject* made = spawner->SpawnWithWeapon(1, 3);
    ASSERT_NE(made, nullptr);
    EXPECT_LT(Vec3::Distance(made->transform().position(), {4, 0, -2}), 0.01f);
    ASSERT_NE(made->GetComponent<Car>(), nullptr);
    EXPECT_TRUE(made->GetComponent<Car>()->CurrentWeapons().empty()) << "the gun index is not used";

    eng::LogCapture log;
    EXPECT_EQ(spawner->SpawnWithWeapon(5, 0), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "CarSpawner: no car template with index 5"));
    const eng::Template crate("Crate", [](auto&) {});
    // The crate becomes index 3, after the three cars. The spawner keeps a pointer to this local
    // template, so it must not spawn from that entry after the test ends.
    spawner->_carsToSpawn.push_back(&crate);
    EXPECT_NE(spawner->SpawnWithWeapon(3, 0), nullptr) << "copied all the same";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Spawned car does not contain a Car component."));
}

TEST_F(Cars, ADeadCarLeavesItsExplosionAndIsGoneAtTheEndOfTheFrame) {
    Car* car = Make(0, 0);
    Frames(1);
    // Moved away from the base at the origin, so the explosion's position can only match if it was
    // taken from the car.
    car->transform().SetPosition({3, 0, 4});
    eng::Ref<Car> ref = car;
    Kill(*car);
    EXPECT_TRUE(ref) << "still there for the rest of the frame";
    Frames(1);
    EXPECT_FALSE(ref);
    eng::GameObject* blast = engine().Find("Explosion");
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->transform().position(), (Vec3{3, 0, 4}));
    EXPECT_EQ(manager->Reloads().size(), 1u);
}

// Speed() gives the value without the factor and the agent gets the product: 8 * 1.25 = 10, then 4
// * 1.25 = 5. A car made after the change starts at 10 as well.
TEST_F(Cars, EverySpeedChangeCarriesTheBattlesSpeedFactor) {
    Car* car = Make(0, 0);
    EXPECT_FLOAT_EQ(car->_agent->speed(), 8);
    modifiers->SetPSpeedMultiplier(1.25f);
    EXPECT_FLOAT_EQ(car->_agent->speed(), 10);
    car->SetSpeed(4);
    EXPECT_FLOAT_EQ(car->Speed(), 4);
    EXPECT_FLOAT_EQ(car->_agent->speed(), 5) << "a set speed keeps the factor";
    Car* later = Make(1, 0);
    EXPECT_FLOAT_EQ(later->_agent->speed(), 10);
}

TEST_F(Cars, ACarMadeAfterTheTrailContractsComesWithItsTrail) {
    modifiers->SetOily();
    modifiers->SetHell();
    // No frame runs between making the car and the checks, so both effects must be in place as
    // soon as Make returns.
    Car* car = Make(0, 0);
    EXPECT_TRUE(car->_oil->activeSelf());
    EXPECT_TRUE(car->IsHellStep());
}

// The two switches are independent. ActivateHellStep sets only a state of the car, while
// ActivateOil turns the trail object on.
TEST_F(Cars, TrailSwitchesForTheCarContracts) {
    Car* car = Make(0, 0);
    EXPECT_FALSE(car->_oil->activeSelf());
    car->ActivateHellStep();
    EXPECT_TRUE(car->IsHellStep());
    EXPECT_FALSE(car->_oil->activeSelf()) << "the fire switch alone shows no trail";
    car->ActivateOil();
    EXPECT_TRUE(car->_oil->activeSelf());
}
} // namespace
