/*
 * Finds the point to aim at on a target from its collider or position.
 */
#include "game/Gameplay/Guns/AimPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

eng::Vec3 AimPoint(const eng::GameObject& target) {
    const eng::Transform& t = target.transform();
    // The collider's centre is local, so it follows the target's rotation and scale: (0, 1, 0) on
    // an unturned, unscaled target at (5, 0, 3) gives (5, 1, 3).
    if (const eng::Collider* c = target.GetComponent<eng::Collider>()) return t.TransformPoint(c->center());
    return t.position();
}
