/*
 * Keeps what one agent is asked to do and passes it to NavMesh, which does the walking. Setters
 * store their value first and pass it on only while the agent is registered, so earlier values
 * wait in the fields. An agent on the navmesh holds a slot in the Detour crowd or in the flow
 * crowd, told by crowdIndex_ and flowIndex_, and the queries read their answers from that slot.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/NavMesh.h"

namespace eng {

// Null while the agent has no crowd slot, as when it walks a field, so callers check before
// reading.
const dtCrowdAgent* NavMeshAgent::crowdAgent() const {
    NavMesh& nav = NavMesh::Get();
    return nav.crowd_ && crowdIndex_ >= 0 ? nav.crowd_->getAgent(crowdIndex_) : nullptr;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    NavMesh& nav = NavMesh::Get();
    // A target is refused only once a navmesh exists, and before any field changes, so the earlier
    // destination stays in force.
    if (nav.built() && !nav.SamplePosition(target, 32)) return false;
    destination_ = target;
    hasDestination_ = true;
    arrived_ = false;
    if (!stopped_) nav.RequestTarget(*this);
    return true;
}

void NavMeshAgent::SetSpeed(float s) {
    speed_ = std::max(s, 0.0f);
    if (registered_) NavMesh::Get().PushParams(*this);
}

void NavMeshAgent::SetAcceleration(float a) {
    acceleration_ = std::max(a, 0.0f);
    if (registered_) NavMesh::Get().PushParams(*this);
}

void NavMeshAgent::SetRadius(float r) {
    radius_ = std::max(r, 0.01f);
    if (registered_) NavMesh::Get().PushParams(*this);
}

void NavMeshAgent::SetHeight(float h) {
    height_ = std::max(h, 0.01f);
    if (registered_) NavMesh::Get().PushParams(*this);
}

void NavMeshAgent::SetAvoidancePriority(int p) {
    priority_ = p;
    if (registered_) NavMesh::Get().PushParams(*this);
}

void NavMeshAgent::SetFollowsField(bool follows) {
    if (followsField_ == follows) return;
    followsField_ = follows;
    if (!registered_) return;
    // Over to the other way of walking, from where the agent stands.
    NavMesh& nav = NavMesh::Get();
    // Off the navmesh there is no slot to change, so the new flag is all that is kept.
    if (!isOnNavMesh()) return;
    nav.LeaveCrowd(*this);
    if (nav.EnterCrowd(*this) && !stopped_ && !arrived_) nav.RequestTarget(*this);
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (stopped_ == stopped) return;
    stopped_ = stopped;
    // Taken before the registration check, so an agent stopped early also has its place noted.
    pinned_ = transform().position();
    if (!registered_) return;
    NavMesh& nav = NavMesh::Get();
    nav.PushParams(*this);
    // A destination set while stopped is taken up on resuming.
    if (flowIndex_ >= 0 && !stopped && !arrived_) nav.RequestTarget(*this);
    if (crowdIndex_ < 0 || !nav.crowd_) return;
    // Stopping drops the crowd's target but not destination_, which is why resuming has to ask for
    // it again.
    if (stopped)
        nav.crowd_->resetMoveTarget(crowdIndex_);
    else if (!arrived_)
        nav.RequestTarget(*this);
}

bool NavMeshAgent::pathPending() const {
    if (!hasDestination_ || arrived_) return false;
    // A field is there the moment it is asked for.
    if (flowIndex_ >= 0) return false;
    const dtCrowdAgent* ag = crowdAgent();
    // A destination is certain by now, so an agent still waiting for a slot counts as pending.
    if (!ag) return hasDestination_;
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavMeshAgent::remainingDistance() const {
    if (flowIndex_ >= 0)
        return hasDestination_ ? NavMesh::Get().flow_.RemainingDistance(flowIndex_)
                               : std::numeric_limits<float>::infinity();
    const dtCrowdAgent* ag = crowdAgent();
    if (!hasDestination_ || !ag) return std::numeric_limits<float>::infinity();
    // Straight over the ground with height left out: from (0, 5, 0) to (3, 0, 4) is 5.
    if (arrived_ || stopped_) return std::hypot(ag->npos[0] - destination_.x, ag->npos[2] - destination_.z);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0)
        return std::numeric_limits<float>::infinity();
    // With the agent at x 0, z 0 and corners at (3, 0) and (3, 4) this gives 3 + 4 = 7; if the
    // path goes on to a target at (3, 10), 6 more are added.
    float d = 0;
    const float* from = ag->npos;
    for (int i = 0; i < ag->ncorners; ++i) {
        d += dtVdist2D(from, &ag->cornerVerts[i * 3]);
        from = &ag->cornerVerts[i * 3];
    }
    // Beyond the corners in view the rest is counted in a straight line.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) d += dtVdist2D(from, ag->targetPos);
    return d;
}

Vec3 NavMeshAgent::velocity() const {
    if (flowIndex_ >= 0) {
        Vec2 v = NavMesh::Get().flow_.agent(flowIndex_).velocity;
        // The field's plane is the ground, so its y is the world's z.
        return {v.x, 0, v.y};
    }
    const dtCrowdAgent* ag = crowdAgent();
    return ag ? Vec3{ag->vel[0], ag->vel[1], ag->vel[2]} : Vec3{};
}

bool NavMeshAgent::Warp(Vec3 position) {
    NavMesh& nav = NavMesh::Get();
    auto p = nav.SamplePosition(position, 4);
    if (nav.built() && !p) return false;
    transform().SetPosition(p ? *p : position);
    if (isOnNavMesh() && nav.crowd_) {
        nav.LeaveCrowd(*this);
        if (nav.EnterCrowd(*this) && !stopped_ && !arrived_) nav.RequestTarget(*this);
    }
    // Moves the pin along, or a stopped agent would keep its old place.
    pinned_ = transform().position();
    return true;
}

void NavMeshAgent::OnActivate() {
    NavMesh::Get().AddAgent(*this);
}

void NavMeshAgent::OnDeactivate() {
    if (registered_) NavMesh::Get().RemoveAgent(*this);
}

} // namespace eng
