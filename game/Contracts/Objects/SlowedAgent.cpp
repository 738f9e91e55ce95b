/*
 * Keeps the list of areas holding one agent and works out the agent's speed again from the stored
 * unslowed speed at each take and release. The record component is added at the first take and
 * stays on the object with an empty list afterwards.
 */
#include "game/Contracts/Objects/SlowedAgent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/Contracts/Objects/SlowingArea.h"

void SlowedAgent::Take(eng::NavMeshAgent& agent, SlowingArea& area) {
    eng::GameObject* on = agent.gameObject();
    SlowedAgent* record = on->GetComponent<SlowedAgent>();
    if (!record) record = on->AddComponent<SlowedAgent>();
    if (Holds(agent, area)) return;
    // Gone areas leave before the empty check, so they do not count as holders when it is decided
    // whether to read the speed.
    record->DropGoneAreas();
    if (record->_areas.empty()) record->_unslowedSpeed = agent.speed();
    record->_areas.push_back(&area);
    record->Apply(agent);
}

void SlowedAgent::Release(eng::NavMeshAgent& agent, const SlowingArea& area) {
    SlowedAgent* record = agent.gameObject()->GetComponent<SlowedAgent>();
    if (!record) return;
    auto& areas = record->_areas;
    auto it = std::find_if(areas.begin(), areas.end(), [&](const auto& a) { return a.Get() == &area; });
    if (it == areas.end()) return;
    areas.erase(it);
    record->Apply(agent);
}

bool SlowedAgent::Holds(const eng::NavMeshAgent& agent, const SlowingArea& area) {
    const SlowedAgent* record = agent.gameObject()->GetComponent<SlowedAgent>();
    if (!record) return false;
    return std::any_of(record->_areas.begin(), record->_areas.end(),
                       [&](const eng::Ref<SlowingArea>& a) { return a.Get() == &area; });
}

void SlowedAgent::DropGoneAreas() {
    _areas.erase(std::remove_if(_areas.begin(), _areas.end(), [](const auto& a) { return !a.Get(); }), _areas.end());
}

void SlowedAgent::Apply(eng::NavMeshAgent& agent) {
    DropGoneAreas();
    float speed = _unslowedSpeed;
    // Each area is asked about the unslowed speed, not the running result: at 10, a halving area
    // and one taking 3 off give 5 and 7, so 5 wins.
    for (const eng::Ref<SlowingArea>& area : _areas) speed = std::min(speed, area.Get()->Slowed(_unslowedSpeed));
    agent.SetSpeed(speed);
}

void SlowedAgent::DumpState(nlohmann::json& self) const {
    self["unslowedSpeed"] = _unslowedSpeed;
    self["areas"] = _areas.size();
}
