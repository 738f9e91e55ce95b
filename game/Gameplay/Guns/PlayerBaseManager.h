#pragma once
#include "engine/core/Component.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"

class PlayerBaseGunSpawner;

// The battle's entry point for guns on the player's base: the deploy contracts place them, and
// the contract offer asks first whether a deploy point is still free.
class PlayerBaseManager : public eng::Component, public eng::SceneKeeper<PlayerBaseManager> {
public:
    // Deploys gun `index` (0 minigun, 1 flame thrower, 2 mortar, 3 turret) on the next free point.
    void SpawnNeWeapon(int index);
    // True while the base has a spawner with a free deploy point.
    bool HasFreeSlot() const;

    // Template field.
    eng::Ref<PlayerBaseGunSpawner> _playerBaseGunSpawner;

protected:
    void OnCreate() override;
};
