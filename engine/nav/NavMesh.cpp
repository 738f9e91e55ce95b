/*
 * Builds the navmesh with its Detour crowd and flow crowd, and copies positions between them and
 * the game objects. An agent holds a slot in one crowd at a time, crowdIndex_ or flowIndex_, with
 * -1 for none. Entering snaps it to the navmesh and pushes its parameters; its target is requested
 * separately afterwards. A step rebuilds if dirty, moves obstacles, updates tiles and the flow
 * ground, admits new or displaced agents, then runs the Detour crowd before the flow crowd. Both
 * crowds work at navmesh height, so Lift() is added on the way in and taken off on the way out.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/FetchAhead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"

namespace eng {

namespace {
// Each frame rebuilds at most this many tiles touched by obstacles: a wall reaches the agents
// within a few frames without a long frame.
constexpr int kTilesPerFrame = 4;
// The least distance at which a path follower counts as arrived: a stopping distance of 0 would
// otherwise ask it to hit the goal exactly.
constexpr float kArrival = 0.1f;

// Measures over the ground plane only, so a height difference between agent and goal does not
// delay arrival.
float Dist2D(const float* a, Vec3 b) {
    return std::hypot(a[0] - b.x, a[2] - b.z);
}

} // namespace

// The crowd must be initialised first: preset 0 is copied as the base, so the values not set here
// stay as Detour left them. Slots 0 to 3 are what avoidanceQuality picks from in PushParams.
void NavMesh::SetAvoidancePresets(dtCrowd& crowd) {
    dtObstacleAvoidanceParams p;
    std::memcpy(&p, crowd.getObstacleAvoidanceParams(0), sizeof(p));
    const unsigned char divs[4] = {5, 5, 7, 7}, rings[4] = {2, 2, 2, 3}, depth[4] = {1, 2, 3, 3};
    for (int i = 0; i < 4; ++i) {
        p.velBias = 0.5f;
        p.adaptiveDivs = divs[i];
        p.adaptiveRings = rings[i];
        p.adaptiveDepth = depth[i];
        crowd.setObstacleAvoidanceParams(i, &p);
    }
}

NavMesh::NavMesh() : query_(dtAllocNavMeshQuery()) {}

NavMesh::~NavMesh() {
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
}

NavMesh& NavMesh::Get() {
    return Engine::Get().Service<NavMesh>();
}

void NavMesh::SetSettings(const NavMeshSettings& s) {
    settings_ = s;
    dirty_ = true;
}

// ---- building ------------------------------------------------------------------------------

bool NavMesh::Build() {
    // Cleared before anything can fail, so a failed build is not tried again each frame but waits
    // for the next change.
    dirty_ = false;
    // Agents leave while the old crowd still exists, since LeaveCrowd hands their slots back to
    // it.
    for (NavMeshAgent* a : agents_) LeaveCrowd(*a);
    for (NavObstacle* o : obstacles_) o->id_ = 0;
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    inCrowd_ = 0;

    std::vector<float> verts;
    std::vector<int> tris;
    for (NavSurface* s : surfaces_) {
        Vec3 c[4];
        s->TopCorners(c);
        // Each surface adds four corners, so its indices start at the corners already there: the
        // second has base 4 and triangles 4,5,6 and 4,6,7.
        int base = static_cast<int>(verts.size() / 3);
        for (Vec3 v : c) verts.insert(verts.end(), {v.x, v.y, v.z});
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // On failure crowd_ stays null, and Step then does nothing beyond checking for another build.
    if (surfaces_.empty() || !tiles_.Build(verts, tris, settings_)) return false;
    // Has to come before agents enter, because EnterCrowd finds their ground through this query.
    query_->init(tiles_.navMesh(), 4096);
    // Keeps a size the crowd has already grown to: after growing from 128 to 256, a rebuild starts
    // at 256.
    MakeCrowd(std::max({capacity_, settings_.agentCapacity, 1}));
    for (NavObstacle* o : obstacles_) PlaceObstacle(*o);
    tiles_.Flush();
    // The settled areas are dropped, because SetGround next reads the whole navmesh, obstacles
    // included.
    tiles_.TakeSettled();
    flow_.SetGround(*tiles_.navMesh(), settings_.flowCellSize);
    for (NavMeshAgent* a : agents_)
        if (EnterCrowd(*a)) RequestTarget(*a);
    return true;
}

// Frees the old crowd and with it every slot, so callers must have reset the agents' crowdIndex_
// and inCrowd_ beforehand. A new crowd starts with Detour's own presets, hence the call at the
// end.
void NavMesh::MakeCrowd(int capacity) {
    dtFreeCrowd(crowd_);
    crowd_ = dtAllocCrowd();
    capacity_ = capacity;
    crowd_->init(capacity, std::max(settings_.agentRadius, 1.0f), tiles_.navMesh());
    SetAvoidancePresets(*crowd_);
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float range) const {
    if (!built()) return std::nullopt;
    const float c[3] = {point.x, point.y, point.z}, ext[3] = {range, range, range};
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success even when the box holds no polygon; only a zero ref tells that
    // nothing was found.
    if (dtStatusFailed(query_->findNearestPoly(c, ext, &filter, &ref, nearest)) || !ref) return std::nullopt;
    Vec3 p{nearest[0], nearest[1] - Lift(), nearest[2]};
    // The factor is the square root of 3, the way from a cube's centre to its corner: range 2
    // allows about 3.46. A polygon may overlap the search box while its nearest point lies beyond
    // it, and this turns such points down.
    if (Vec3::Distance(p, point) > range * 1.7320509f) return std::nullopt;
    return p;
}

bool NavMesh::Connected(Vec3 from, Vec3 to, float range) const {
    if (!built()) return false;
    const float ext[3] = {range, range, range};
    const float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
    dtQueryFilter filter;
    dtPolyRef start = 0, end = 0;
    float onA[3], onB[3];
    if (dtStatusFailed(query_->findNearestPoly(a, ext, &filter, &start, onA)) || !start) return false;
    if (dtStatusFailed(query_->findNearestPoly(b, ext, &filter, &end, onB)) || !end) return false;
    // A path that stops short of the end ends on the nearest polygon it could reach.
    constexpr int kMaxPolys = 1024;
    std::vector<dtPolyRef> path(kMaxPolys);
    int count = 0;
    const dtStatus status = query_->findPath(start, end, onA, onB, &filter, path.data(), &count, kMaxPolys);
    // All the checks are needed, since Detour also reports success for a partial path. A path cut
    // off at kMaxPolys does not end on the last polygon and counts as not connected.
    return dtStatusSucceed(status) && !dtStatusDetail(status, DT_PARTIAL_RESULT) && count > 0 && path[count - 1] == end;
}

// ---- members -------------------------------------------------------------------------------

void NavMesh::AddAgent(NavMeshAgent& a) {
    a.registered_ = true;
    agents_.push_back(&a);
    // Without a crowd the agent is only listed; Build takes it in later.
    if (crowd_ && EnterCrowd(a)) RequestTarget(a);
}

void NavMesh::RemoveAgent(NavMeshAgent& a) {
    LeaveCrowd(a);
    a.registered_ = false;
    // Keeps the order of the others, which StepFlow relies on to visit objects roughly as they lie
    // in memory.
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &a), agents_.end());
}

void NavMesh::AddObstacle(NavObstacle& o) {
    o.registered_ = true;
    obstacles_.push_back(&o);
    // Does nothing before the tiles are built; Build then places every listed obstacle.
    PlaceObstacle(o);
}

void NavMesh::RemoveObstacle(NavObstacle& o) {
    tiles_.Remove(o.id_);
    o.id_ = 0;
    o.registered_ = false;
    obstacles_.erase(std::remove(obstacles_.begin(), obstacles_.end(), &o), obstacles_.end());
}

void NavMesh::PlaceObstacle(NavObstacle& o) {
    if (!tiles_.built()) return;
    tiles_.Remove(o.id_);
    const Transform& t = o.transform();
    Vec3 scale = t.lossyScale();
    // A mirrored object has a negative scale, but a box needs positive halves: size 4 at scale -2
    // gives 4.
    Vec3 half{std::fabs(o.size_.x * scale.x) * 0.5f, std::fabs(o.size_.y * scale.y) * 0.5f,
              std::fabs(o.size_.z * scale.z) * 0.5f};
    // Step compares the object with this pose to see whether the box must be placed again.
    o.placedAt_ = t.position();
    o.placedRotation_ = t.rotation();
    Vec3 f = o.placedRotation_ * Vec3::Forward();
    // Only the turn about the vertical axis is kept: a forward of +z gives 0 degrees, +x gives 90.
    float yaw = std::atan2(f.x, f.z) * Mathf::Rad2Deg;
    o.id_ = tiles_.AddBox(t.TransformPoint(o.center_), half, yaw);
}

// ---- the crowd -----------------------------------------------------------------------------

void NavMesh::PushParams(NavMeshAgent& a) {
    if (a.flowIndex_ >= 0) {
        FlowCrowd::Agent& f = flow_.agent(a.flowIndex_);
        f.radius = a.radius_;
        f.speed = a.speed_;
        f.acceleration = a.acceleration_;
        f.stoppingDistance = a.stoppingDistance_;
        f.priority = a.priority_;
        f.stopped = a.stopped_;
        return;
    }
    if (!crowd_ || a.crowdIndex_ < 0) return;
    dtCrowdAgentParams p{};
    p.radius = a.radius_;
    p.height = a.height_;
    p.maxAcceleration = a.acceleration_;
    // Detour has no stopped flag, so a top speed of 0 stands in for it; ReadBack also holds the
    // agent in place.
    p.maxSpeed = a.stopped_ ? 0.0f : a.speed_;
    p.collisionQueryRange = a.radius_ * 12;
    p.pathOptimizationRange = a.radius_ * 30;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                    DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    p.obstacleAvoidanceType = static_cast<unsigned char>(Mathf::Clamp(settings_.avoidanceQuality, 0, 3));
    // Detour has no priorities: an agent that matters more keeps less distance and so pushes
    // through, while the others step aside more.
    p.separationWeight = 0.5f + 2.5f * Mathf::Clamp(a.priority_, 0, 99) / 99.0f;
    crowd_->updateAgentParameters(a.crowdIndex_, &p);
}

bool NavMesh::EnterCrowd(NavMeshAgent& a) {
    if (!crowd_ || a.isOnNavMesh()) return a.isOnNavMesh();
    // Field followers take no slot in the Detour crowd, so they never make it grow.
    if (!a.followsField_ && inCrowd_ >= capacity_) {
        // Full: a crowd twice the size takes everyone over where they stand.
        std::vector<NavMeshAgent*> inside;
        for (NavMeshAgent* x : agents_)
            if (x->crowdIndex_ >= 0) inside.push_back(x);
        // The indices are reset directly, without LeaveCrowd, as MakeCrowd throws the whole old
        // crowd away.
        for (NavMeshAgent* x : inside) x->crowdIndex_ = -1;
        inCrowd_ = 0;
        MakeCrowd(capacity_ * 2);
        // The new crowd knows no targets, so each is requested again. These nested calls cannot
        // grow the crowd once more: at most the old capacity enters twice that many slots.
        for (NavMeshAgent* x : inside)
            if (EnterCrowd(*x)) RequestTarget(*x);
    }
    Vec3 at = a.transform().position();
    // Looks at least 4 away, further for big agents: radius 0.5 gives 4, radius 1.5 gives 6.
    auto snapped = SamplePosition(at, std::max(4.0f, a.radius_ * 4));
    if (!snapped) {
        Log::Warning("NavMeshAgent '" + a.gameObject()->name() + "' is not near the navmesh");
        return false;
    }
    if (a.followsField_) {
        EnterFlow(a, *snapped);
    } else {
        const float p[3] = {snapped->x, snapped->y + Lift(), snapped->z};
        dtCrowdAgentParams params{};
        params.radius = a.radius_;
        params.height = a.height_;
        int idx = crowd_->addAgent(p, &params);
        if (idx < 0) return false;
        a.crowdIndex_ = idx;
        ++inCrowd_;
    }
    // Needs the index set above; until now the crowd knows little more than where the agent
    // stands.
    PushParams(a);
    a.transform().SetPosition(*snapped);
    // Read back rather than copied from the snapped point: Step compares with ==, so any rounding
    // inside the transform would look like game code moving the object and make the agent re-enter
    // every frame.
    a.written_ = a.transform().position();
    a.pinned_ = a.written_;
    return true;
}

void NavMesh::LeaveCrowd(NavMeshAgent& a) {
    if (a.flowIndex_ >= 0) LeaveFlow(a);
    if (crowd_ && a.crowdIndex_ >= 0) {
        crowd_->removeAgent(a.crowdIndex_);
        --inCrowd_;
    }
    a.crowdIndex_ = -1;
}

// flow_ and flowAgents_ must grow together, as the same index is used for both. The agent has no
// target until RequestTarget gives it a field.
void NavMesh::EnterFlow(NavMeshAgent& a, Vec3 at) {
    FlowCrowd::Agent f;
    f.position = {at.x, at.y + Lift(), at.z};
    a.flowIndex_ = flow_.Add(f);
    flowAgents_.push_back(&a);
}

void NavMesh::LeaveFlow(NavMeshAgent& a) {
    // The crowd moves its last agent into the gap; the list of owners follows.
    const int i = a.flowIndex_;
    flow_.Remove(i);
    // With three agents, removing index 0 puts the owner of 2 there.
    flowAgents_[i] = flowAgents_.back();
    flowAgents_[i]->flowIndex_ = i;
    flowAgents_.pop_back();
    // Must come after the swap: when the leaving agent is itself the last, the lines above have
    // just written i back into it.
    a.flowIndex_ = -1;
    flowLeft_ = true;
}

void NavMesh::RequestTarget(NavMeshAgent& a) {
    // Nothing is lost here: the agent keeps its destination, and it is requested once the agent
    // gets onto the navmesh.
    if (!crowd_ || !a.isOnNavMesh() || !a.hasDestination_) return;
    a.arrived_ = false;
    if (a.flowIndex_ >= 0) {
        FlowCrowd::Agent& f = flow_.agent(a.flowIndex_);
        f.arrived = false;
        f.field = flow_.FieldTo(a.destination_);
        if (f.field >= 0) return;
        Log::Warning("NavMeshAgent '" + a.gameObject()->name() + "': no walkable point near its destination");
        return;
    }
    // The nearest walkable point: a destination inside a building means its edge.
    const float c[3] = {a.destination_.x, a.destination_.y, a.destination_.z};
    // Small boxes first, so the wide and costlier searches run only when nothing lies near.
    for (float range : {2.0f, 8.0f, 32.0f}) {
        const float ext[3] = {range, range, range};
        dtPolyRef ref = 0;
        float nearest[3];
        if (dtStatusSucceed(query_->findNearestPoly(c, ext, crowd_->getFilter(0), &ref, nearest)) && ref) {
            crowd_->requestMoveTarget(a.crowdIndex_, ref, nearest);
            return;
        }
    }
    Log::Warning("NavMeshAgent '" + a.gameObject()->name() + "': no walkable point near its destination");
}

void NavMesh::OnAnimate() {
    // A frame of half a second moves agents by 0.1 seconds only, which avoids one huge step after
    // a hitch.
    Step(std::min(Time::deltaTime(), 0.1f));
}

void NavMesh::OnSceneUnload() {
    dirty_ = true;
}

void NavMesh::Step(float dt) {
    if (dirty_) Build();
    if (!crowd_) return;
    for (NavObstacle* o : obstacles_) {
        const Transform& t = o->transform();
        // An id of 0 means the box was not taken, so it is tried again each step.
        if (!o->id_ || t.position() != o->placedAt_ || t.rotation() != o->placedRotation_) PlaceObstacle(*o);
    }
    tiles_.Update(kTilesPerFrame);
    RefreshFlowGround();
    // Late comers join; agents whose objects game code moved are put down where they now are.
    for (size_t i = 0; i < agents_.size(); ++i) {
        FetchAhead(agents_, i);
        NavMeshAgent& a = *agents_[i];
        if (a.isOnNavMesh() && a.transform().position() == a.written_) continue;
        LeaveCrowd(a);
        if (EnterCrowd(a)) RequestTarget(a);
    }
    // With time standing still, obstacles and newcomers above are still handled, but nobody walks.
    if (dt <= 0) return;
    if (inCrowd_ > 0) crowd_->update(dt, nullptr);
    for (NavMeshAgent* a : agents_)
        if (a->crowdIndex_ >= 0) ReadBack(*a);
    // Runs after the crowd's update, so the followers make way for where path followers are now.
    StepFlow(dt);
}

void NavMesh::RefreshFlowGround() {
    // Rebuilt tiles may move polygon edges a little beyond the obstacle: look a metre wider.
    constexpr float kMargin = 1;
    for (const NavTiles::Area& r : tiles_.TakeSettled())
        flow_.GroundChanged(*tiles_.navMesh(), r.minX - kMargin, r.minZ - kMargin, r.maxX + kMargin, r.maxZ + kMargin);
}

void NavMesh::StepFlow(float dt) {
    if (flow_.count() == 0) return;
    if (flowLeft_) flow_.DropUnusedFields();
    flowLeft_ = false;
    // Path followers do not see the field's followers: the followers make way for them.
    std::vector<FlowCrowd::Blocker> blockers;
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        const float* p = crowd_->getAgent(a->crowdIndex_)->npos;
        blockers.push_back({{p[0], p[1], p[2]}, a->radius_});
    }
    flow_.SetBlockers(std::move(blockers));
    flow_.Step(dt);
    // order[k] is the old index of the agent now at k: {2, 0, 1} puts the owner of 2 first. This
    // must be done before reading back, which looks agents up by flowIndex_.
    if (const auto& order = flow_.reordered(); !order.empty()) {
        // The crowd re-sorted its agents by where they stand: their owners follow.
        std::vector<NavMeshAgent*> owners(order.size());
        for (size_t k = 0; k < order.size(); ++k) {
            owners[k] = flowAgents_[order[k]];
            owners[k]->flowIndex_ = static_cast<int>(k);
        }
        flowAgents_.swap(owners);
    }
    // In the order the agents came, which is near the order their objects lie in memory.
    for (size_t i = 0; i < agents_.size(); ++i) {
        FetchAhead(agents_, i);
        if (agents_[i]->flowIndex_ >= 0) ReadBackFlow(*agents_[i]);
    }
}

void NavMesh::ReadBackFlow(NavMeshAgent& a) {
    const FlowCrowd::Agent& f = flow_.agent(a.flowIndex_);
    Transform& t = a.transform();
    t.SetPosition({f.position.x, f.position.y - Lift(), f.position.z});
    a.written_ = t.position();
    a.arrived_ = f.arrived;
    const Vec2 v = f.velocity;
    const float speed2 = v.x * v.x + v.y * v.y;
    // Below a speed of 0.1 (0.01 squared) the direction is mostly jitter, so the object keeps its
    // facing.
    if (!a.updateRotation_ || speed2 <= 0.01f) return;
    // A turn of under a degree or so is not worth turning the object for.
    const Vec2 dir = v / std::sqrt(speed2);
    if (dir.x * a.facing_.x + dir.y * a.facing_.y > 0.9998f) return;
    // Stored only when the object really turns, so a slow curve adds up against the old facing
    // until it passes the limit.
    a.facing_ = dir;
    t.SetRotation(Quat::LookRotation({dir.x, 0, dir.y}));
}

void NavMesh::ReadBack(NavMeshAgent& a) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(a.crowdIndex_);
    if (a.stopped_) {
        // Pushes from the others do not move a stopped agent.
        const float p[3] = {a.pinned_.x, a.pinned_.y + Lift(), a.pinned_.z};
        // The position is written into the crowd as well, or the pushes would build up there and
        // carry the agent off on resuming.
        dtVcopy(ag->npos, p);
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
    }
    Transform& t = a.transform();
    t.SetPosition({ag->npos[0], ag->npos[1] - Lift(), ag->npos[2]});
    a.written_ = t.position();
    Vec3 v{ag->vel[0], 0, ag->vel[2]};
    if (a.updateRotation_ && v.SqrLength() > 0.01f) t.SetRotation(Quat::LookRotation(v));
    // targetPos is compared only once Detour has accepted the target; while a request is pending
    // the agent cannot arrive.
    if (a.hasDestination_ && !a.arrived_ && !a.stopped_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        Vec3 goal{ag->targetPos[0], ag->targetPos[1], ag->targetPos[2]};
        if (Dist2D(ag->npos, goal) <= std::max(a.stoppingDistance_, kArrival)) {
            // A hard stop, so the agent stands at its stopping distance rather than coasting in.
            crowd_->resetMoveTarget(a.crowdIndex_);
            dtVset(ag->vel, 0, 0, 0);
            // Stays set until RequestTarget clears it, so an agent pushed away after arriving does
            // not set off again by itself.
            a.arrived_ = true;
        }
    }
}

} // namespace eng
