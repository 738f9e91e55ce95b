#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace eng {

// Walkable ground for the navmesh: the top face of a box of `size` around the object's origin,
// turned and scaled with the object. The navmesh is rebuilt when surfaces come or go.
class NavSurface final : public Component {
public:
    Vec3 size() const { return size_; }
    void SetSize(Vec3 s) { size_ = s; }

    // The four corners of the top face in world space, wound so the face looks up.
    void TopCorners(Vec3 out[4]) const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Vec3 size_{10, 1, 10};
};

} // namespace eng
