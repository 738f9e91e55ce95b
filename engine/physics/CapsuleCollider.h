#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// An upright capsule: `height` is the whole length, caps included, along the object's up axis.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    float height() const { return height_; }
    void SetRadius(float r);
    void SetHeight(float h);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

} // namespace eng
