/*
 * Clamps the capsule's dimensions at zero and, when asked for a shape, scales them into Bullet's
 * upright capsule.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {

void CapsuleCollider::SetRadius(float r) {
    radius_ = std::max(r, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = std::max(h, 0.0f);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 s) const {
    // The larger of the x and z scales sets the radius: radius 0.5, height 2 at scale (1, 3, 2)
    // gives r 1, h 6, straight part 4.
    float r = std::max(radius_ * std::max(std::fabs(s.x), std::fabs(s.z)), 1e-4f);
    float h = height_ * std::fabs(s.y);
    // Bullet's height is the straight part between the caps.
    return std::make_unique<btCapsuleShape>(r, std::max(h - 2 * r, 0.0f));
}

} // namespace eng
