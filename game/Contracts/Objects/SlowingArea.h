#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class NavMeshAgent;
}

// A trigger area that slows the agents (the enemies) inside it, never the player's side nor a
// sure-footed enemy (Enemy::_ignoresSlowing). Each
// agent is taken once, while its contact lasts, and let go when the contact ends or the area
// goes; the agent's own record (SlowedAgent) decides the speed it runs at.
class SlowingArea : public eng::Component {
public:
    // The speed an agent of unslowed speed `speed` runs at inside this area.
    virtual float Slowed(float speed) const = 0;

    // The agents this area holds now.
    const std::vector<eng::Ref<eng::NavMeshAgent>>& slowedEnemies() const { return _slowedEnemies; }

    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerEnd(eng::Collider& other) override;
    void DumpState(nlohmann::json& self) const override;
    // battle.effects.slowingAreas and .slowed (walkers held, counted once per area).
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnDestroyed() override;

private:
    // The agent on the other side of a contact, null for the player's side or no agent.
    static eng::NavMeshAgent* EnemyAgent(eng::Collider& other);
    int Held() const;

    std::vector<eng::Ref<eng::NavMeshAgent>> _slowedEnemies;
};
