#pragma once
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/Gameplay/Cars/CarReload.h"

class Car;
class PlayerBase;

// The battle's car keeper. It holds the route the player drew, hands car requests from the merge
// board to the player's base, which makes the cars, and brings destroyed cars back. Respawns go
// by the wall clock, so a reload runs on while the game is paused.
class CarManager : public eng::Component, public eng::SceneKeeper<CarManager> {
public:
    using Route = std::shared_ptr<std::vector<eng::Vec3>>;

    eng::Ref<PlayerBase> _playerBase;

    // A car of template `carIndex` with gun `weaponIndex`; every such request leaves a trace line.
    void SpawnCar(int carIndex, int weaponIndex);
    // The two-gun car, made once its item has collected both guns.
    void SpawnCar(int carIndex, int weaponIndex, int secondWeaponIndex);

    // Takes the drawn route into use (the very list the drawing filled), switches the battle
    // camera on through the merge phase, shows the enemy bases' loot bars and makes the base a
    // target.
    void SetPathForCar(Route path);
    bool IsHasPath() const { return _path && !_path->empty(); }
    // The route point after `pointNumber`, wrapping to the first, and its index.
    std::pair<eng::Vec3, int> GetNextPoint(int pointNumber) const;
    // The route in use; empty before it.
    std::span<const eng::Vec3> Path() const;

    // Queues the dead car's return at the base once its reload time has passed on the wall clock.
    void CarDestroy(const Car& car);
    // Cars waiting to come back, in order of death.
    const std::vector<CarReload>& Reloads() const { return _carToReload; }

    // "battle": every car on the field.
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    PlayerBase* Base() const;

    Route _path;
    std::vector<CarReload> _carToReload;
};
