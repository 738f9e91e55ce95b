/*
 * Moves a rider along the car route through its navigation agent and ends it on the first living
 * enemy it touches. OnCreate only sets up the agent; the run starts with Initialize, which picks a
 * target and sets the moving flag. From then on OnUpdate asks for the following point whenever the
 * rider is near enough to the current one.
 */
#include "game/Contracts/Objects/HellRiderProjectile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/Contracts/Objects/EffectsSection.h"
#include "game/Gameplay/Cars/CarManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"

void HellRiderProjectile::OnCreate() {
    if (eng::NavMeshAgent* agent = _agent.Get()) {
        agent->SetSpeed(_speed);
        // This lies well inside kArrivalDistance (1), so the arrival check can pass and give a new
        // target before the agent stops at the old one.
        agent->SetStoppingDistance(0.1f);
    } else {
        eng::Log::Error("HellRiderProjectile: no navigation agent to ride with");
    }
}

void HellRiderProjectile::Initialize() {
    const CarManager* cars = CarManager::Instance();
    if (!cars || !cars->IsHasPath()) return;
    _currentPointIndex = 0;
    HeadForNextPoint();
    _isMoving = true;
}

// GetNextPoint takes the stored index and gives back the target together with the index for the
// next call, so both fields are replaced as a pair. Without a route the rider keeps its former
// target.
void HellRiderProjectile::HeadForNextPoint() {
    const CarManager* cars = CarManager::Instance();
    if (!cars || !cars->IsHasPath()) return;
    std::tie(_currentTarget, _currentPointIndex) = cars->GetNextPoint(_currentPointIndex);
    if (eng::NavMeshAgent* agent = _agent.Get()) agent->SetDestination(_currentTarget);
}

void HellRiderProjectile::OnUpdate() {
    if (!_isMoving) return;
    if (eng::Vec3::Distance(transform().position(), _currentTarget) <= kArrivalDistance) HeadForNextPoint();
}

void HellRiderProjectile::OnTriggerBegin(eng::Collider& other) {
    EnemyHealth* enemy = other.gameObject()->GetComponent<EnemyHealth>();
    // A corpse lingering on the field is no target.
    if (_hit || !enemy || enemy->IsDie()) return;
    // Destruction can still be pending when another contact arrives; the flag keeps one rider from
    // hurting a second enemy.
    _hit = true;
    enemy->GetDamage(_damage);
    eng::Destroy(gameObject());
}

void HellRiderProjectile::DumpSections(nlohmann::json& root) const {
    EffectsSection::Count(root, "riders");
}

void HellRiderProjectile::DumpState(nlohmann::json& self) const {
    self["moving"] = _isMoving;
    self["pointIndex"] = _currentPointIndex;
}
