#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class NavMeshAgent;
}
class SlowingArea;

// The one record of slowing an agent has, whatever areas take it. The unslowed speed is kept
// when the first area takes the agent; while any area holds it the agent runs at the strongest
// of their slowings of that speed, so overlapping areas neither stack nor hand back a slowed
// speed; when the last area lets go the unslowed speed comes back. Lives on the agent's object.
class SlowedAgent : public eng::Component {
public:
    // `area` takes the agent (once; a second take by the same area changes nothing).
    static void Take(eng::NavMeshAgent& agent, SlowingArea& area);
    // `area` lets go of the agent; nothing when it did not hold it.
    static void Release(eng::NavMeshAgent& agent, const SlowingArea& area);
    static bool Holds(const eng::NavMeshAgent& agent, const SlowingArea& area);

    float UnslowedSpeed() const { return _unslowedSpeed; }
    int Areas() const { return static_cast<int>(_areas.size()); }

    void DumpState(nlohmann::json& self) const override;

private:
    // Areas gone without a word hold the agent no longer.
    void DropGoneAreas();
    // Areas gone without a word are dropped; then the speed the holders leave.
    void Apply(eng::NavMeshAgent& agent);

    float _unslowedSpeed = 0;
    std::vector<eng::Ref<SlowingArea>> _areas;
};
