#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace eng {
class NavMeshAgent;
}

// A burning rider that runs the car route point after point, round and round, on its own
// navigation agent, until it touches a living enemy: that enemy takes `_damage` and the rider is
// gone. Dead enemies are passed through. It has no lifetime of its own.
class HellRiderProjectile : public eng::Component {
public:
    // Starts the run on the car route; nothing without one.
    void Initialize();

    bool IsMoving() const { return _isMoving; }
    int CurrentPointIndex() const { return _currentPointIndex; }
    eng::Vec3 CurrentTarget() const { return _currentTarget; }

    // Template fields.
    float _damage = 10;
    float _speed = 10;
    eng::Ref<eng::NavMeshAgent> _agent;

    static constexpr float kArrivalDistance = 1;

    void OnTriggerBegin(eng::Collider& other) override;
    void DumpState(nlohmann::json& self) const override;
    // battle.effects.riders.
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void HeadForNextPoint();

    int _currentPointIndex = 0;
    eng::Vec3 _currentTarget;
    bool _isMoving = false;
    bool _hit = false;
};
