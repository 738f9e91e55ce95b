#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunEvent.h"

namespace eng {
class Collider;
class GameObject;
class Template;
} // namespace eng

class Car;

// The player's base, where new cars appear with their guns.
class PlayerBase : public eng::Component {
public:
    // Each car copied at a base, as it sets off.
    static const eng::RunEvent<eng::GameObject*> OnCarLeft;

    // Car templates by car index.
    std::vector<const eng::Template*> _tempCarToSpawn;
    // Off until the route is in use; the enemies' attack looks for this base on it.
    eng::Ref<eng::Collider> _baseTrigger;

    // Copies car template `indexCar` at the base with no rotation and no parent, mounts its gun
    // and tells it what it was made from. Returns the car object, or null when the index names
    // no template (logged).
    eng::GameObject* SpawnNewCarWithIndex(int indexCar, int indexWeapon);
    // The same with two guns, each switched on once after its own mounting.
    eng::GameObject* SpawnNewCarWithIndex(int indexCar, int indexWeapon, int secondIndexWeapon);
    // Copies a car template at the base, nothing more.
    eng::GameObject* SpawnNewCar(const eng::Template& car);

    // Makes the base a target for the enemies.
    void ActivateTrigger();

protected:
    // The developer key A makes a random car with the gun of the same index.
    void OnUpdate() override;

private:
    eng::GameObject* CopyCarTemplate(int indexCar);
    Car* CarOf(eng::GameObject* copy, int indexCar) const;
};
