#pragma once
#include <cstdint>
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;
class GameObject;

// What lies under a screen point in the 3D scene: the nearest collider along the main camera's
// ray through it. The pointer's event system asks it each frame to tell 3D objects that the
// pointer entered or left them.
class ScreenPicker {
public:
    // The whole hit: point, distance and collider (valid during the caller's call only).
    static std::optional<RaycastHit> PickHit(Vec2 screen, uint32_t mask = PhysicsWorld::kAllLayers,
                                             TriggerQuery triggers = TriggerQuery::Ignore);
    static Collider* PickCollider(Vec2 screen, uint32_t mask = PhysicsWorld::kAllLayers,
                                  TriggerQuery triggers = TriggerQuery::Ignore);
    // The object of that collider, or null.
    static GameObject* Pick(Vec2 screen, uint32_t mask = PhysicsWorld::kAllLayers,
                            TriggerQuery triggers = TriggerQuery::Ignore);
    // Lets the pointer's event system reach 3D objects under the pointer; the main camera does
    // this when it first becomes active.
    static void InstallInEventSystem();
};

} // namespace eng
