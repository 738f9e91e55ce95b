/*
 * Keeps the list of agents inside the area and passes each arrival and departure on to
 * SlowedAgent, which sets the speed. A lasting contact adds an agent, the end of the contact
 * removes it, and the end of the area lets go of the rest. The list and the agent's record must
 * change together, because taking checks the record while releasing checks the list.
 */
#include "game/Contracts/Objects/SlowingArea.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/Contracts/Objects/EffectsSection.h"
#include "game/Contracts/Objects/SlowedAgent.h"
#include "game/Gameplay/Enemies/Enemy.h"

eng::NavMeshAgent* SlowingArea::EnemyAgent(eng::Collider& other) {
    eng::GameObject* object = other.gameObject();
    if (object->layer() == eng::Layers::NameToLayer("Player")) return nullptr;
    // A sure-footed unit runs on through.
    if (const Enemy* enemy = object->GetComponent<Enemy>(); enemy && enemy->_ignoresSlowing) return nullptr;
    return object->GetComponent<eng::NavMeshAgent>();
}

void SlowingArea::OnTriggerStay(eng::Collider& other) {
    eng::NavMeshAgent* agent = EnemyAgent(other);
    // The contact is reported again for as long as it lasts; this check keeps the agent from
    // entering the list twice.
    if (!agent || SlowedAgent::Holds(*agent, *this)) return;
    _slowedEnemies.push_back(agent);
    SlowedAgent::Take(*agent, *this);
}

void SlowingArea::OnTriggerEnd(eng::Collider& other) {
    eng::NavMeshAgent* agent = EnemyAgent(other);
    if (!agent) return;
    auto it =
        std::find_if(_slowedEnemies.begin(), _slowedEnemies.end(), [&](const auto& a) { return a.Get() == agent; });
    if (it == _slowedEnemies.end()) return;
    _slowedEnemies.erase(it);
    SlowedAgent::Release(*agent, *this);
}

// Agents still inside are released here rather than left to wait for an end of contact. References
// whose agent is already gone give null and are skipped.
void SlowingArea::OnDestroyed() {
    for (const eng::Ref<eng::NavMeshAgent>& held : _slowedEnemies)
        if (eng::NavMeshAgent* agent = held.Get()) SlowedAgent::Release(*agent, *this);
    _slowedEnemies.clear();
}

// An agent that vanished inside the area may still have its reference in the list, so only
// references that resolve are counted.
int SlowingArea::Held() const {
    return static_cast<int>(
        std::count_if(_slowedEnemies.begin(), _slowedEnemies.end(), [](const auto& a) { return a.Get(); }));
}

void SlowingArea::DumpState(nlohmann::json& self) const {
    self["slowed"] = Held();
}

void SlowingArea::DumpSections(nlohmann::json& root) const {
    EffectsSection::Count(root, "slowingAreas");
    EffectsSection::Count(root, "slowed", Held());
}
