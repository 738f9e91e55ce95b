#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Collider;
class GameObject;
class Template;
} // namespace eng

// The player's base, where new cars appear.
class PlayerBase : public eng::Component {
public:
    // Car templates by car index.
    std::vector<const eng::Template*> _tempCarToSpawn;
    // Off until the route is in use; the enemies' attack looks for this base on it.
    eng::Ref<eng::Collider> _baseTrigger;

    // Copies car template `indexCar` at the base with no rotation and no parent. Returns the car,
    // or null when the index names no template (logged).
    eng::GameObject* SpawnNewCarWithIndex(int indexCar, int indexWeapon);
    eng::GameObject* SpawnNewCarWithIndex(int indexCar, int indexWeapon, int secondIndexWeapon);

    // Makes the base a target for the enemies.
    void ActivateTrigger();

private:
    eng::GameObject* CopyCarTemplate(int indexCar);
};
