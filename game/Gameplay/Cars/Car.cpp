/*
 * Runs one car's life: setup under the current battle modifiers, the drive along the shared route,
 * the mounting of guns, and death. The first frame sets a target, and OnUpdate asks the car keeper
 * for the next one on each arrival, so the drive keeps itself going. Modifiers and car keeper are
 * looked up at each use and may be missing, in which case the car falls back to its own values or
 * skips the step.
 */
#include "game/Gameplay/Cars/Car.h"

#include <string>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/Contracts/Objects/OilyStepsTrail.h"
#include "game/Gameplay/Cars/CarManager.h"
#include "game/Gameplay/Guns/Weapon.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/PlayerHealth.h"

namespace {
// The run's count of cars made, across levels.
struct CarsMade final : eng::EngineSystem {
    int count = 0;
};
} // namespace

int Car::Count() {
    return eng::Engine::Exists() ? eng::Engine::Get().Service<CarsMade>().count : 0;
}

void Car::OnCreate() {
    const int made = ++eng::Engine::Get().Service<CarsMade>().count;
    if (eng::NavMeshAgent* agent = _agent.Get()) {
        agent->SetAvoidancePriority(made);
    } else {
        eng::Log::Error("Car: no navigation agent to drive with");
    }
    // Comes before the check for modifiers, so the agent gets its base speed even without them.
    UpdateSpeed();
    const DamageUpgradeManager* modifiers = DamageUpgradeManager::Instance();
    if (!modifiers) {
        eng::Log::Error("Car: no battle modifiers; the car drives at its own speed");
        return;
    }
    // A respawned car is a new object, so it has to pick up contracts already in force here.
    if (modifiers->IsOily()) ActivateOil();
    if (modifiers->IsHell()) ActivateHellStep();
}

void Car::OnActivate() {
    if (PlayerHealth* health = _playerHealth.Get())
        ListenWhileActive(health->OnDie, &Car::CarDie);
    else
        eng::Log::Error("Car: no health; the car cannot be destroyed");
    // A missing manager is not logged here, since OnCreate has already done so.
    if (DamageUpgradeManager* modifiers = DamageUpgradeManager::Instance())
        ListenWhileActive(modifiers->OnSpeedMultiplier, &Car::UpdateSpeed);
}

void Car::OnFirstFrame() {
    // GetNextPoint steps ahead before it answers, so starting from 0 makes point 1 the first
    // target.
    _currentPointNumber = 0;
    UpdateDestinationPoint();
}

void Car::OnUpdate() {
    if (!_isMoving) return;
    if (eng::Vec3::Distance(transform().position(), _currentPoint) > kArrivalDistance) return;
    // Cleared before the next point is asked for: with no route the car then rests instead of
    // asking again each frame. MoveToPoint sets it again.
    _isMoving = false;
    UpdateDestinationPoint();
}

// A car made before the route is in use stands where it is.
void Car::UpdateDestinationPoint() {
    CarManager* cars = CarManager::Instance();
    if (!cars || !cars->IsHasPath()) return;
    auto [point, index] = cars->GetNextPoint(_currentPointNumber);
    _currentPointNumber = index;
    MoveToPoint(point);
}

eng::ParticleEffect* Car::RushHourEffect() const {
    return _rushHourEffect.Get();
}

void Car::MoveToPoint(eng::Vec3 point) {
    _isMoving = true;
    _currentPoint = point;
    if (eng::NavMeshAgent* agent = _agent.Get()) agent->SetDestination(point);
}

void Car::SetCarIndexes(int carIndex, int weaponIndex) {
    // -1 stands for no second gun; the car keeper tests for it when it brings the car back.
    SetCarIndexes(carIndex, weaponIndex, -1);
}

// Only records the indexes for a later respawn; the guns are mounted by ActivateWeaponWithIndex.
void Car::SetCarIndexes(int carIndex, int weaponIndex, int secondWeaponIndex) {
    _carIndex = carIndex;
    _weaponIndex = weaponIndex;
    _secondWeaponIndex = secondWeaponIndex;
}

void Car::ActivateWeaponWithIndex(int index) {
    ActivateGun(Mount(0, index));
}

// Each gun is switched on once, right after its own mounting, so each gets the range bonus once.
void Car::ActivateWeaponWithIndex(int index, int secondIndex) {
    ActivateGun(Mount(0, index));
    ActivateGun(Mount(1, secondIndex));
}

// Mounts nothing itself; guns already switched on at their mounting get Activate again.
void Car::ActivateWeapon() {
    for (const auto& gun : _currentWeapon) ActivateGun(gun.Get());
}

void Car::ActivateGun(eng::GameObject* gun) {
    // A failed Mount gives null and has already logged the reason.
    if (!gun) return;
    if (Weapon* weapon = gun->GetComponent<Weapon>())
        weapon->Activate();
    else
        eng::Log::Error("Car: " + gun->name() + " is no gun; it stays off");
}

// Copies gun `weaponIndex` onto mount point `pointIndex`, keeping the gun's own placement.
eng::GameObject* Car::Mount(int pointIndex, int weaponIndex) {
    if (weaponIndex < 0 || weaponIndex >= static_cast<int>(_weapons.size()) || !_weapons[weaponIndex]) {
        eng::Log::Error("Car: no gun with index " + std::to_string(weaponIndex));
        return nullptr;
    }
    eng::GameObject* point =
        pointIndex < static_cast<int>(_weponPoint.size()) ? _weponPoint[pointIndex].Get() : nullptr;
    if (!point) {
        eng::Log::Error("Car: no mount point " + std::to_string(pointIndex) + " for gun " +
                        std::to_string(weaponIndex));
        return nullptr;
    }
    eng::GameObject* gun = _weapons[weaponIndex]->Instantiate(point);
    // Only guns really mounted are listed, so a position here need not match the mount point: if
    // the first mounting fails, the second gun becomes entry 0.
    _currentWeapon.push_back(gun);
    return gun;
}

void Car::SetSpeed(float speed) {
    _speed = speed;
    UpdateSpeed();
}

// Starts from the base speed each time, so factors do not pile up: at speed 5, factor 2 gives 10,
// and a later factor of 1 gives 5 again.
void Car::UpdateSpeed() {
    const DamageUpgradeManager* modifiers = DamageUpgradeManager::Instance();
    if (eng::NavMeshAgent* agent = _agent.Get())
        agent->SetSpeed(_speed * (modifiers ? modifiers->SpeedMultiplier() : 1));
}

void Car::ActivateOil() {
    eng::GameObject* oil = _oil.Get();
    if (!oil) {
        eng::Log::Error("Car: no trail emitter to show");
        return;
    }
    // Only a warning, as the emitter is shown either way.
    if (!oil->GetComponent<OilyStepsTrail>()) eng::Log::Warning("Car: the trail emitter drops no trail");
    oil->SetActive(true);
}

void Car::ActivateHellStep() {
    // Set even when no trail is found, so the flag tells that the step was asked for, not that
    // fire drops.
    _hellStep = true;
    eng::GameObject* oil = _oil.Get();
    OilyStepsTrail* trail = oil ? oil->GetComponent<OilyStepsTrail>() : nullptr;
    if (!trail) {
        eng::Log::Warning("Car: no trail to set on fire");
        return;
    }
    trail->SetFireTemplate();
}

void Car::CarDie() {
    // The health dies once; a second word of it changes nothing.
    if (_dead) return;
    _dead = true;
    if (_carDieEffect) _carDieEffect->Instantiate(transform().position(), eng::Quat::Identity());
    // Must come before Destroy, because the keeper reads the gun indexes and reload time from this
    // car.
    if (CarManager* cars = CarManager::Instance())
        cars->CarDestroy(*this);
    else
        eng::Log::Error("Car: no car keeper to bring the car back");
    eng::Destroy(gameObject());
}
