#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

struct dtCrowdAgent;

namespace eng {

// Walks its object over the navmesh to a destination, steering around obstacles and other
// agents. The object's position is the agent's feet. Values may be set before the agent is on
// the navmesh; they apply when it gets there (when the navmesh is built, or at once).
// An agent that follows the field walks down one flow field shared by every such agent headed
// for the same place, pushed apart from its neighbours, instead of a path of its own: thousands
// of them cost less than a hundred path followers.
class NavMeshAgent final : public Component {
public:
    // Sets off for the nearest walkable point to `target`; false when no navmesh point is near.
    bool SetDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }

    float speed() const { return speed_; }
    void SetSpeed(float s);
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float a);
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    // The agent stops once it is this close to its destination (in a straight line).
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float d) { stoppingDistance_ = d; }
    // Lower numbers matter more: others make way for them. Any integer is accepted; the crowd
    // knows 0..99, so values outside are taken as the nearest end.
    int avoidancePriority() const { return priority_; }
    void SetAvoidancePriority(int p);
    // Turns the object to face where it walks.
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool v) { updateRotation_ = v; }

    // Walk the shared flow field to the destination instead of a path of its own (for crowds
    // that all walk to one place); off by default.
    bool followsField() const { return followsField_; }
    void SetFollowsField(bool follows);

    // A stopped agent stands where it is (others walk round it) and keeps its destination;
    // resuming walks on to it.
    bool isStopped() const { return stopped_; }
    void SetStopped(bool stopped);
    void Stop() { SetStopped(true); }
    void Resume() { SetStopped(false); }

    // True while the agent stands on the navmesh.
    bool isOnNavMesh() const { return crowdIndex_ >= 0 || flowIndex_ >= 0; }
    // True while the path to the destination is still being worked out.
    bool pathPending() const;
    // Along the path's next corners to the destination; 0 once arrived, infinity with no path.
    float remainingDistance() const;
    Vec3 velocity() const;
    // Moves the agent to a point on the navmesh without walking.
    bool Warp(Vec3 position);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class NavMesh;
    const dtCrowdAgent* crowdAgent() const;

    float speed_ = 3.5f;
    float acceleration_ = 8;
    float radius_ = 0.5f;
    float height_ = 2;
    float stoppingDistance_ = 0;
    int priority_ = 50;
    bool updateRotation_ = true;
    bool stopped_ = false;
    bool followsField_ = false;
    bool hasDestination_ = false;
    bool arrived_ = false;
    bool registered_ = false;
    Vec3 destination_;
    int crowdIndex_ = -1;
    int flowIndex_ = -1;
    Vec3 written_; // where the crowd last put the object, to see game code moving it
    Vec3 pinned_;  // where a stopped agent stands
    Vec2 facing_;  // the way a field follower's object was last turned
};

} // namespace eng
