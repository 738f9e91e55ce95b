#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {

// A box that agents walk around (a building, a wall placed during the battle). While active it
// is cut out of the navmesh, widened by the agents' radius; moving its object moves the cut.
// The cut takes a frame or a few to reach the tiles it covers.
class NavObstacle final : public Component {
public:
    Vec3 size() const { return size_; }
    void SetSize(Vec3 s);
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 c);
    // True once the cut is in the navmesh's queue.
    bool placed() const { return id_ != 0; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class NavMesh;
    Vec3 size_{1, 1, 1};
    Vec3 center_{};
    unsigned int id_ = 0;
    bool registered_ = false;
    Vec3 placedAt_;
    Quat placedRotation_;
};

} // namespace eng
