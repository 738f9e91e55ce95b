/*
 * Has cars made at the player's base, holds the route they share and brings destroyed cars back
 * after a delay. A dying car calls CarDestroy, which queues a record of it; OnUpdate checks the
 * queue against the wall clock and asks the base for a replacement. The car object itself is not
 * reused, so the record has to carry all that the new one needs.
 */
#include "game/Gameplay/Cars/CarManager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/Gameplay/Cars/Car.h"
#include "game/Gameplay/Cars/PlayerBase.h"
#include "game/Gameplay/Enemies/EnemyBaseManager.h"
#include "game/Gameplay/Flow/LevelTally.h"
#include "game/Gameplay/Flow/ScreenJson.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "game/Merge/MergeManager.h"

void CarManager::OnCreate() {
    RegisterKeeper(this);
}

void CarManager::SpawnCar(int carIndex, int weaponIndex) {
    eng::Log::Error("Car: " + std::to_string(carIndex) + " gun: " + std::to_string(weaponIndex));
    // Counts requests, even when no base is there to serve them. Respawns call the base directly
    // and are not counted.
    ++LevelTally::Get().carsMade;
    if (PlayerBase* base = Base()) base->SpawnNewCarWithIndex(carIndex, weaponIndex);
}

void CarManager::SpawnCar(int carIndex, int weaponIndex, int secondWeaponIndex) {
    ++LevelTally::Get().carsMade;
    if (PlayerBase* base = Base()) base->SpawnNewCarWithIndex(carIndex, weaponIndex, secondWeaponIndex);
}

void CarManager::SetPathForCar(Route path) {
    // Stored first, so whatever the calls below set going can already read the route. A missing
    // keeper is logged and does not hold up the later steps.
    _path = std::move(path);
    if (MergeManager* merge = MergeManager::Instance())
        merge->ActivateMerge();
    else
        eng::Log::Error("CarManager: no merge keeper to switch the battle camera on");
    if (EnemyBaseManager* enemies = EnemyBaseManager::Instance()) {
        enemies->ActivateResourceBars();
        enemies->StartWakeTimers();
    } else
        eng::Log::Error("CarManager: no enemy base keeper to show the loot bars");
    if (PlayerBase* base = Base()) base->ActivateTrigger();
}

std::pair<eng::Vec3, int> CarManager::GetNextPoint(int pointNumber) const {
    if (!IsHasPath()) {
        eng::Log::Error("CarManager: no route to drive");
        return {eng::Vec3{}, 0};
    }
    // The route is a loop: with five points, 3 leads to 4 and 4 leads to 0. A negative number such
    // as -1 also gives 0.
    const int next = pointNumber + 1 < static_cast<int>(_path->size()) && pointNumber + 1 >= 0 ? pointNumber + 1 : 0;
    return {(*_path)[next], next};
}

// The span looks into the stored route, so it must not be kept across a SetPathForCar call.
std::span<const eng::Vec3> CarManager::Path() const {
    if (!_path) return {};
    return *_path;
}

void CarManager::CarDestroy(const Car& car) {
    CarReload reload;
    // Kept as a moment, not a countdown: a death at 100 with a reload time of 5 is due at 105.
    reload.TimeToReload = eng::WallClock::Now() + car.ReloadTime();
    reload.CarIndex = car.CarIndex();
    reload.WeaponIndex = car.WeaponIndex();
    reload.SecondWeaponIndex = car.SecondWeaponIndex();
    _carToReload.push_back(reload);
}

void CarManager::OnUpdate() {
    if (_carToReload.empty()) return;
    const double now = eng::WallClock::Now();
    // Records due together come back in order of death, in this frame.
    for (size_t i = 0; i < _carToReload.size(); ++i) {
        // A copy and an index stay valid even if making a car adds a record and the vector moves
        // its storage.
        const CarReload r = _carToReload[i];
        if (r.AlreadyRespaw || r.TimeToReload > now) continue;
        if (PlayerBase* base = Base()) {
            // A negative second index marks a one-gun car.
            if (r.SecondWeaponIndex >= 0)
                base->SpawnNewCarWithIndex(r.CarIndex, r.WeaponIndex, r.SecondWeaponIndex);
            else
                base->SpawnNewCarWithIndex(r.CarIndex, r.WeaponIndex);
        }
        // Marked even without a base, so that car is given up instead of logging an error each
        // frame.
        _carToReload[i].AlreadyRespaw = true;
    }
    // Erasing waits until the loop is over, so no record shifts under the index.
    std::erase_if(_carToReload, [](const CarReload& r) { return r.AlreadyRespaw; });
}

void CarManager::DumpSections(nlohmann::json& root) const {
    nlohmann::json cars = nlohmann::json::array();
    for (const Car* car : eng::Engine::Get().FindAll<Car>()) {
        const eng::Vec3 p = car->transform().position();
        nlohmann::json entry = {{"position", {p.x, p.y, p.z}}, {"screen", ScreenJson(p)}};
        const PlayerHealth* health = car->_playerHealth.Get();
        // A car without health is written as null, which keeps it apart from one whose health is
        // 0.
        entry["health"] = health ? nlohmann::json(health->CurrentHealth()) : nlohmann::json(nullptr);
        entry["maxHealth"] = health ? nlohmann::json(health->StartHealth()) : nlohmann::json(nullptr);
        nlohmann::json guns = nlohmann::json::array();
        for (const auto& gun : car->CurrentWeapons())
            if (gun) guns.push_back(gun->name());
        entry["guns"] = std::move(guns);
        cars.push_back(std::move(entry));
    }
    root["battle"]["cars"] = std::move(cars);
}

PlayerBase* CarManager::Base() const {
    PlayerBase* base = _playerBase.Get();
    if (!base) eng::Log::Error("CarManager: no player base to make the car at");
    return base;
}
