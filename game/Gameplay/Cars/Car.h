#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace eng {
class NavMeshAgent;
class ParticleEffect;
class Template;
} // namespace eng

class PlayerHealth;

// One of the player's cars. It drives the route of the car keeper on its navigation agent, point
// after point (1, 2, ..., the last, then 0 and on without end), carries one or two guns on its
// mount points and comes back at the base a while after it is destroyed.
class Car : public eng::Component {
public:
    // Cars made since the run began, respawns included, kept by the running engine; never goes
    // down. Each car's navigation priority.
    static int Count();

    // A car counts a route point as reached this close.
    static constexpr float kArrivalDistance = 1;

    float _speed = 5;
    // Seconds from its death to its return.
    float _reloadTime = 5;
    eng::Ref<eng::NavMeshAgent> _agent;
    // Where a car's guns go: the first on mount point 0, the second on mount point 1.
    std::vector<eng::Ref<eng::GameObject>> _weponPoint;
    // The guns this car can carry, by gun index.
    std::vector<const eng::Template*> _weapons;
    eng::Ref<PlayerHealth> _playerHealth;
    // Copied into the scene where the car dies.
    const eng::Template* _carDieEffect = nullptr;
    eng::Ref<eng::ParticleEffect> _rushHourEffect;
    // The trail emitter, shown by the oily-steps contract.
    eng::Ref<eng::GameObject> _oil;

    float Speed() const { return _speed; }
    float ReloadTime() const { return _reloadTime; }
    eng::ParticleEffect* RushHourEffect() const;
    int CarIndex() const { return _carIndex; }
    int WeaponIndex() const { return _weaponIndex; }
    int SecondWeaponIndex() const { return _secondWeaponIndex; }
    int CurrentPointNumber() const { return _currentPointNumber; }
    eng::Vec3 CurrentPoint() const { return _currentPoint; }
    bool IsMoving() const { return _isMoving; }
    // The guns mounted, in mounting order.
    const std::vector<eng::Ref<eng::GameObject>>& CurrentWeapons() const { return _currentWeapon; }

    void MoveToPoint(eng::Vec3 point);
    void SetCarIndexes(int carIndex, int weaponIndex);
    void SetCarIndexes(int carIndex, int weaponIndex, int secondWeaponIndex);
    // Mounts gun `index` on mount point 0 and switches it on.
    void ActivateWeaponWithIndex(int index);
    // Mounts gun `index` on mount point 0 and gun `secondIndex` on mount point 1, each switched on
    // after its own mounting.
    void ActivateWeaponWithIndex(int index, int secondIndex);
    // Switches on every gun the car carries, in mounting order.
    void ActivateWeapon();
    // A new base speed; the agent drives it times the battle's speed factor, as at every change.
    void SetSpeed(float speed);
    void ActivateOil();
    // The trail on `_oil` drops fire instead of oil from now on.
    void ActivateHellStep();
    bool IsHellStep() const { return _hellStep; }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    // Its health ran out: the explosion, a respawn asked of the car keeper, the car gone.
    void CarDie();
    eng::GameObject* Mount(int pointIndex, int weaponIndex);
    void ActivateGun(eng::GameObject* gun);
    void UpdateDestinationPoint();
    void UpdateSpeed();

    eng::Vec3 _currentPoint;
    std::vector<eng::Ref<eng::GameObject>> _currentWeapon;
    int _carIndex = 0;
    int _weaponIndex = 0;
    int _secondWeaponIndex = -1;
    bool _isMoving = false;
    int _currentPointNumber = 0;
    bool _dead = false;
    bool _hellStep = false;
};
