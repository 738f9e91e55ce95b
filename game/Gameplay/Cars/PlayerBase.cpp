/*
 * Makes cars at the base's own position. Both indexed spawns take the same path: CopyCarTemplate
 * checks the index, copies the template and raises OnCarLeft, then CarOf finds the car on the
 * copy, and only then are guns mounted and indexes recorded. ActivateTrigger is separate from this
 * and only switches the base's collider on.
 */
#include "game/Gameplay/Cars/PlayerBase.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/Gameplay/Cars/Car.h"

const eng::RunEvent<eng::GameObject*> PlayerBase::OnCarLeft;

eng::GameObject* PlayerBase::SpawnNewCarWithIndex(int indexCar, int indexWeapon) {
    eng::GameObject* copy = CopyCarTemplate(indexCar);
    if (Car* car = CarOf(copy, indexCar)) {
        car->ActivateWeaponWithIndex(indexWeapon);
        car->SetCarIndexes(indexCar, indexWeapon);
    }
    return copy;
}

eng::GameObject* PlayerBase::SpawnNewCarWithIndex(int indexCar, int indexWeapon, int secondIndexWeapon) {
    eng::GameObject* copy = CopyCarTemplate(indexCar);
    if (Car* car = CarOf(copy, indexCar)) {
        car->ActivateWeaponWithIndex(indexWeapon, secondIndexWeapon);
        car->SetCarIndexes(indexCar, indexWeapon, secondIndexWeapon);
    }
    return copy;
}

// Takes the template directly, so it raises no OnCarLeft, mounts no gun and records no indexes on
// the car.
eng::GameObject* PlayerBase::SpawnNewCar(const eng::Template& car) {
    return car.Instantiate(transform().position(), eng::Quat::Identity());
}

eng::GameObject* PlayerBase::CopyCarTemplate(int indexCar) {
    if (indexCar < 0 || indexCar >= static_cast<int>(_tempCarToSpawn.size()) || !_tempCarToSpawn[indexCar]) {
        eng::Log::Error("PlayerBase: no car template with index " + std::to_string(indexCar));
        return nullptr;
    }
    eng::GameObject* copy = _tempCarToSpawn[indexCar]->Instantiate(transform().position(), eng::Quat::Identity());
    // Raised before the callers mount the guns and set the car's indexes, so a listener must not
    // expect either to be in place yet.
    OnCarLeft.Raise(copy);
    return copy;
}

// A template without a car stays in the scene as it was copied.
Car* PlayerBase::CarOf(eng::GameObject* copy, int indexCar) const {
    // A bad index has already been logged by CopyCarTemplate, so a null copy passes quietly here.
    if (!copy) return nullptr;
    Car* car = copy->GetComponent<Car>();
    if (!car) eng::Log::Warning("PlayerBase: car template " + std::to_string(indexCar) + " has no car on it");
    return car;
}

void PlayerBase::ActivateTrigger() {
    if (eng::Collider* trigger = _baseTrigger.Get())
        trigger->SetEnabled(true);
    else
        eng::Log::Error("PlayerBase: no base trigger to switch on");
}

void PlayerBase::OnUpdate() {
    if (!eng::Input::GetKeyDown(eng::KeyCode::A) || _tempCarToSpawn.empty()) return;
    // The range is built from the list's size, which is why an empty list is turned away first.
    // One draw serves for both: a 2 asks for car 2 with gun 2.
    const int i = eng::Random::Range(0, static_cast<int>(_tempCarToSpawn.size()));
    SpawnNewCarWithIndex(i, i);
}
