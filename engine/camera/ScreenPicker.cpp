#include "engine/camera/ScreenPicker.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"

namespace eng {

Collider* ScreenPicker::PickCollider(Vec2 screen, uint32_t mask, TriggerQuery triggers) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    auto hit = PhysicsWorld::Get().Raycast(cam->ScreenPointToRay(screen), PhysicsWorld::kUnlimited, mask, triggers);
    return hit ? hit->collider : nullptr;
}

GameObject* ScreenPicker::Pick(Vec2 screen, uint32_t mask, TriggerQuery triggers) {
    Collider* c = PickCollider(screen, mask, triggers);
    return c ? c->gameObject() : nullptr;
}

} // namespace eng
