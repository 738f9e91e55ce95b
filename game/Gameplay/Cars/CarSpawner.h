#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"

namespace eng {
class Template;
}

// Makes a car with the guns its template already carries at a spawn point. No level uses it;
// the first one of a scene stays, a later copy removes itself.
class CarSpawner : public eng::Component, public eng::SceneKeeper<CarSpawner> {
public:
    // Car templates by car index.
    std::vector<const eng::Template*> _carsToSpawn;
    eng::Ref<eng::GameObject> _spawnPoint;

    // Copies car `carIndex` at the spawn point with no rotation and switches its guns on; the gun
    // index is not used. Returns the copy, or null when the index names no template (logged).
    eng::GameObject* SpawnWithWeapon(int carIndex, int weaponIndex);

protected:
    void OnCreate() override;
};
