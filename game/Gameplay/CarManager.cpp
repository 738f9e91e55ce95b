#include "game/Gameplay/CarManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Gameplay/PlayerBase.h"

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

PlayerBase* CarManager::Base() const {
    PlayerBase* base = _playerBase.Get();
    if (!base) eng::Log::Error("CarManager: no player base to make the car at");
    return base;
}
