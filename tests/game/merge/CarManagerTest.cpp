/*
 * Checks how a car request travels from the shared CarManager instance to the PlayerBase, which
 * picks a template by index and places the copy at its own position. The fixture wires one manager
 * to one base with three empty templates, so cars can be told apart by object name alone. Log
 * captures cover the trace and the two error paths, a bad index and a manager without a base.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/Gameplay/Cars/CarManager.h"
#include "game/Gameplay/Cars/PlayerBase.h"
#include "tests/support/EngineFixture.h"

namespace {

class CarManagerTest : public EngineFixture {
protected:
    // The base is made first because the manager's setup reads it. The templates are already built
    // here, as members are initialized before the constructor body runs.
    CarManagerTest() {
        auto* baseObject = eng::GameObject::Create("PlayerBase");
        baseObject->transform().SetPosition({4, 0, -2});
        // The list order sets the car index: 0 is Jeep, 1 is Truck, 2 is Van.
        base = baseObject->AddComponent<PlayerBase>([this](PlayerBase& b) {
            b._tempCarToSpawn = {&jeep, &truck, &van};
        });
        manager = eng::GameObject::Create("CarManager")->AddComponent<CarManager>([this](CarManager& m) {
            m._playerBase = base;
        });
    }
    int Count(const std::string& name) {
        int n = 0;
        for (auto& o : engine().objects())
            if (o->name() == name) ++n;
        return n;
    }

    eng::Template jeep{"Jeep", {}};
    eng::Template truck{"Truck", {}};
    eng::Template van{"Van", {}};
    PlayerBase* base = nullptr;
    CarManager* manager = nullptr;
};

TEST_F(CarManagerTest, OneGunRequestIsTracedAndPutsTheCarAtTheBase) {
    EXPECT_EQ(CarManager::Instance(), manager);
    eng::LogCapture log;
    CarManager::Instance()->SpawnCar(1, 3);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Car: 1 gun: 3"));
    ASSERT_EQ(Count("Truck"), 1);
    auto* car = engine().Find("Truck");
    EXPECT_EQ(car->transform().position(), (eng::Vec3{4, 0, -2}));
    EXPECT_EQ(car->parent(), nullptr);
}

TEST_F(CarManagerTest, TwoGunRequestMakesTheCarWithoutTrace) {
    eng::LogCapture log;
    CarManager::Instance()->SpawnCar(2, 3, 1);
    EXPECT_EQ(Count("Van"), 1);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "Car:")) << "no trace for the two-gun car";
}

TEST_F(CarManagerTest, UnknownCarIndexIsLoggedAndMakesNothing) {
    eng::LogCapture log;
    // Index 5 lies past the three templates and -1 below them; one goes through each SpawnCar
    // form, hence two log entries.
    CarManager::Instance()->SpawnCar(5, 0);
    CarManager::Instance()->SpawnCar(-1, 0, 1);
    EXPECT_EQ(log.Count("PlayerBase: no car template with index"), 2u);
    EXPECT_EQ(Count("Jeep") + Count("Truck") + Count("Van"), 0);
}

TEST_F(CarManagerTest, LastCreatedKeeperWinsAndAMissingBaseIsLogged) {
    // This manager gets no _playerBase, so its request can only end in the log.
    auto* second = eng::GameObject::Create("CarManager2")->AddComponent<CarManager>();
    EXPECT_EQ(CarManager::Instance(), second);
    eng::LogCapture log;
    second->SpawnCar(0, 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "CarManager: no player base"));
    EXPECT_EQ(Count("Jeep"), 0);
}
} // namespace
