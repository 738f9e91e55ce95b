/*
 * Turns a radius and a scale into a Bullet sphere: 0.5 under (1, -3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {

void SphereCollider::SetRadius(float r) {
    radius_ = std::max(r, 0.0f);
    ShapeChanged();
}

float SphereCollider::BallRadius(Vec3 s) const {
    float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    // A zero radius or scale still yields a ball of tiny size.
    return std::max(radius_ * k, 1e-4f);
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 s) const {
    return std::make_unique<btSphereShape>(BallRadius(s));
}

} // namespace eng
