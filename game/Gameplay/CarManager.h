#pragma once
#include "engine/core/Component.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"

class PlayerBase;

// The battle's car keeper. The merge board asks it for cars; it hands each request to the
// player's base, which makes the car.
class CarManager : public eng::Component, public eng::SceneKeeper<CarManager> {
public:
    eng::Ref<PlayerBase> _playerBase;

    // A car of template `carIndex` with gun `weaponIndex`; every such request leaves a trace line.
    void SpawnCar(int carIndex, int weaponIndex);
    // The two-gun car, made once its item has collected both guns.
    void SpawnCar(int carIndex, int weaponIndex, int secondWeaponIndex);

protected:
    void OnCreate() override;

private:
    PlayerBase* Base() const;
};
