#include "engine/camera/ScreenPicker.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace eng {

std::optional<RaycastHit> ScreenPicker::PickHit(Vec2 screen, uint32_t mask, TriggerQuery triggers) {
    Camera* cam = Camera::main();
    // Outside its picture (the bars around the play area) the camera shows nothing to pick.
    if (!cam || !cam->pixelRect().Contains(screen)) return std::nullopt;
    return PhysicsWorld::Get().Raycast(cam->ScreenPointToRay(screen), PhysicsWorld::kUnlimited, mask, triggers);
}

Collider* ScreenPicker::PickCollider(Vec2 screen, uint32_t mask, TriggerQuery triggers) {
    auto hit = PickHit(screen, mask, triggers);
    return hit ? hit->collider : nullptr;
}

GameObject* ScreenPicker::Pick(Vec2 screen, uint32_t mask, TriggerQuery triggers) {
    Collider* c = PickCollider(screen, mask, triggers);
    return c ? c->gameObject() : nullptr;
}

void ScreenPicker::InstallInEventSystem() {
    // A battlefield without any canvas still needs the pointer handed to the event system.
    UiSystem::Get();
    EventSystem& events = EventSystem::current();
    if (events.hasWorldPicker()) return;
    events.SetWorldPicker([](Vec2 screen) {
        std::vector<RaycastResult> hits;
        auto hit = PickHit(screen);
        if (!hit || !hit->collider) return hits;
        RaycastResult r;
        r.gameObject = hit->collider->gameObject();
        r.worldPosition = hit->point;
        r.distance = hit->distance;
        hits.push_back(r);
        return hits;
    });
}

} // namespace eng
