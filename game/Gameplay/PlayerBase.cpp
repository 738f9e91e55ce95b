/*
 * Creates cars at the base by copying templates and switches on the base's trigger. Both spawn
 * overloads end in the same helper, so the weapon indexes have no effect on the car returned.
 */
#include "game/Gameplay/PlayerBase.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"

eng::GameObject* PlayerBase::SpawnNewCarWithIndex(int indexCar, int indexWeapon) {
    // The car's guns are mounted by the car itself once cars carry them.
    (void)indexWeapon;
    return CopyCarTemplate(indexCar);
}

eng::GameObject* PlayerBase::SpawnNewCarWithIndex(int indexCar, int indexWeapon, int secondIndexWeapon) {
    (void)indexWeapon;
    (void)secondIndexWeapon;
    return CopyCarTemplate(indexCar);
}

eng::GameObject* PlayerBase::CopyCarTemplate(int indexCar) {
    // The range is tested before the element is read. With 3 templates, -1 and 3 are refused, and
    // so is an empty entry; callers must be ready for null.
    if (indexCar < 0 || indexCar >= static_cast<int>(_tempCarToSpawn.size()) || !_tempCarToSpawn[indexCar]) {
        eng::Log::Error("PlayerBase: no car template with index " + std::to_string(indexCar));
        return nullptr;
    }
    return _tempCarToSpawn[indexCar]->Instantiate(transform().position(), eng::Quat::Identity());
}

void PlayerBase::ActivateTrigger() {
    if (eng::Collider* trigger = _baseTrigger.Get())
        trigger->SetEnabled(true);
    else
        eng::Log::Error("PlayerBase: no base trigger to switch on");
}
