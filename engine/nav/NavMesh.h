#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Vec3.h"
#include "engine/nav/FlowCrowd.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavTiles.h"

class dtCrowd;
class dtNavMeshQuery;

namespace eng {

class NavMeshAgent;
class NavObstacle;
class NavSurface;

// The walkable ground of the running level and the crowd of agents on it. The navmesh is built
// from every active NavSurface when the level starts (on the first frame after surfaces come
// or go, or at once by Build). NavObstacles carve it while they are active, whenever they are
// placed. Each frame, after the timed routines, the crowd steers every agent along its path,
// around obstacles and the other agents, and moves the agents' objects. Agents that follow the
// field walk in a FlowCrowd instead, on the same navmesh, making way for the path followers.
class NavMesh final : public EngineSystem {
public:
    NavMesh();
    ~NavMesh() override;
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The running engine's navigation, made on first use.
    static NavMesh& Get();

    const NavMeshSettings& settings() const { return settings_; }
    // Takes effect at the next build.
    void SetSettings(const NavMeshSettings& s);
    // Builds now from the active surfaces; false when there is nothing walkable.
    bool Build();
    bool built() const { return tiles_.built(); }

    // The nearest point on the navmesh within `range` of `point` (horizontal and vertical).
    std::optional<Vec3> SamplePosition(Vec3 point, float range) const;
    // Whether a walk over the navmesh, as it stands with its obstacles, joins the points nearest
    // `from` and `to` (each found within `range`). False when either is off the navmesh.
    bool Connected(Vec3 from, Vec3 to, float range) const;
    int agentCount() const { return static_cast<int>(agents_.size()); }
    // Agents walking down flow fields, and the fields they walk.
    int fieldAgentCount() const { return flow_.count(); }
    int fieldCount() const { return flow_.fieldCount(); }
    // The avoidance presets every crowd gets (0 coarse .. 3 fine); the benchmark's raw crowd too.
    static void SetAvoidancePresets(dtCrowd& crowd);

    SystemOrder Order() const override { return SystemOrder::Navigation; }
    void OnAnimate() override;
    void OnSceneUnload() override;

private:
    friend class NavMeshAgent;
    friend class NavObstacle;
    friend class NavSurface;

    void SurfacesChanged() { dirty_ = true; }
    void AddAgent(NavMeshAgent& a);
    void RemoveAgent(NavMeshAgent& a);
    void AddObstacle(NavObstacle& o);
    void RemoveObstacle(NavObstacle& o);
    void PlaceObstacle(NavObstacle& o);

    // The navmesh lies one voxel above the ground it was cut from; objects stand on the ground.
    float Lift() const { return tiles_.settings().cellHeight; }
    // Crowd bookkeeping.
    void MakeCrowd(int capacity);
    bool EnterCrowd(NavMeshAgent& a);
    void LeaveCrowd(NavMeshAgent& a);
    void EnterFlow(NavMeshAgent& a, Vec3 at);
    void LeaveFlow(NavMeshAgent& a);
    void StepFlow(float dt);
    void ReadBackFlow(NavMeshAgent& a);
    // The flow grid follows the navmesh's tiles as obstacles reach them.
    void RefreshFlowGround();
    void PushParams(NavMeshAgent& a);
    void RequestTarget(NavMeshAgent& a);
    void Step(float dt);
    void ReadBack(NavMeshAgent& a);

    NavMeshSettings settings_;
    NavTiles tiles_;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    int capacity_ = 0;
    int inCrowd_ = 0;
    bool dirty_ = false;
    FlowCrowd flow_;
    std::vector<NavMeshAgent*> flowAgents_; // by index in flow_
    bool flowLeft_ = false;                 // someone left: fields may have lost their last follower
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavObstacle*> obstacles_;
    std::vector<NavSurface*> surfaces_;
};

} // namespace eng
