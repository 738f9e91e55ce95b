/*
 * Puts a copy of a car template into the scene with its guns switched on, through the one spawner
 * that registered for the scene; a later spawner destroys its own object and returns before it can
 * register.
 */
#include "game/Gameplay/Cars/CarSpawner.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/Gameplay/Cars/Car.h"

void CarSpawner::OnCreate() {
    if (CarSpawner* existing = Instance(); existing && existing != this) {
        eng::Destroy(gameObject());
        return;
    }
    RegisterKeeper(this);
}

eng::GameObject* CarSpawner::SpawnWithWeapon(int carIndex, int weaponIndex) {
    (void)weaponIndex;
    // An empty slot fails just like an index out of range: with three templates, -1 and 3 are
    // turned away, and so is 1 if that entry is null.
    if (carIndex < 0 || carIndex >= static_cast<int>(_carsToSpawn.size()) || !_carsToSpawn[carIndex]) {
        eng::Log::Error("CarSpawner: no car template with index " + std::to_string(carIndex));
        return nullptr;
    }
    const eng::Vec3 at = _spawnPoint ? _spawnPoint->transform().position() : transform().position();
    if (!_spawnPoint) eng::Log::Error("CarSpawner: no spawn point; the car comes out at the spawner");
    eng::GameObject* copy = _carsToSpawn[carIndex]->Instantiate(at, eng::Quat::Identity());
    if (Car* car = copy->GetComponent<Car>())
        car->ActivateWeapon();
    else
        eng::Log::Warning("Spawned car does not contain a Car component.");
    return copy;
}
