#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A box of the given full size, turned with the object and scaled by its scale.
class BoxCollider final : public Collider {
public:
    Vec3 size() const { return size_; }
    void SetSize(Vec3 s);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;

private:
    Vec3 size_{1, 1, 1};
};

} // namespace eng
