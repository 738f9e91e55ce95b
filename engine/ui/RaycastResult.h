#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace eng {

// One thing under the pointer: an interface graphic, or a 3D object with a collider.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vec2 screenPosition;
    // 3D hits only: where the ray met the object and how far from the camera.
    bool isWorld = false;
    Vec3 worldPosition;
    float distance = 0;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

} // namespace eng
