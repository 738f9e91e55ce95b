#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {

void BoxCollider::SetSize(Vec3 s) {
    size_ = s;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 s) const {
    auto half = [](float size, float scale) { return std::max(std::fabs(size * scale) * 0.5f, 1e-4f); };
    auto box = std::make_unique<btBoxShape>(btVector3(half(size_.x, s.x), half(size_.y, s.y), half(size_.z, s.z)));
    // Bullet's default margin rounds a box's corners by 4 cm; thin walls and small items need less.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half(size_.x, s.x), half(size_.y, s.y), half(size_.z, s.z)})));
    return box;
}

} // namespace eng
