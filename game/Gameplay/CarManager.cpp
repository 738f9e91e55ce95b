/*
 * Passes car requests on to the player's base and keeps the route that cars drive. SetPathForCar
 * stores the route, then starts the merge side and the base's trigger; GetNextPoint and Path read
 * what it stored. A missing merge keeper or base is logged and its step skipped.
 */
#include "game/Gameplay/CarManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Gameplay/PlayerBase.h"
#include "game/Merge/MergeManager.h"

void CarManager::OnCreate() {
    RegisterKeeper(this);
}

void CarManager::SpawnCar(int carIndex, int weaponIndex) {
    eng::Log::Error("Car: " + std::to_string(carIndex) + " gun: " + std::to_string(weaponIndex));
    if (PlayerBase* base = Base()) base->SpawnNewCarWithIndex(carIndex, weaponIndex);
}

void CarManager::SpawnCar(int carIndex, int weaponIndex, int secondWeaponIndex) {
    if (PlayerBase* base = Base()) base->SpawnNewCarWithIndex(carIndex, weaponIndex, secondWeaponIndex);
}

void CarManager::SetPathForCar(Route path) {
    _path = std::move(path);
    if (MergeManager* merge = MergeManager::Instance())
        merge->ActivateMerge();
    else
        eng::Log::Error("CarManager: no merge keeper to switch the battle camera on");
    if (PlayerBase* base = Base()) base->ActivateTrigger();
}

std::pair<eng::Vec3, int> CarManager::GetNextPoint(int pointNumber) const {
    if (!IsHasPath()) {
        eng::Log::Error("CarManager: no route to drive");
        return {eng::Vec3{}, 0};
    }
    // Past the last point the index wraps: on three points, 0 leads to 1 and 2 leads back to 0.
    const int next = pointNumber + 1 < static_cast<int>(_path->size()) && pointNumber + 1 >= 0 ? pointNumber + 1 : 0;
    return {(*_path)[next], next};
}

// Returns a reference, so the empty list is static and outlives the call.
const std::vector<eng::Vec3>& CarManager::Path() const {
    static const std::vector<eng::Vec3> none;
    return _path ? *_path : none;
}

PlayerBase* CarManager::Base() const {
    PlayerBase* base = _playerBase.Get();
    if (!base) eng::Log::Error("CarManager: no player base to make the car at");
    return base;
}
