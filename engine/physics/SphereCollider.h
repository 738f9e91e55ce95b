#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A ball around the object's origin (plus center). Its radius may change at any time; the next
// query and the next step see the new size. Scaled by the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    float BallRadius(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

} // namespace eng
