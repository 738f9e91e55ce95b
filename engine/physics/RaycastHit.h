#pragma once
#include "engine/math/Vec3.h"

namespace eng {

class Collider;
class GameObject;

// The nearest collider a ray met. The pointers are valid during the call that asked only.
struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    int layer = 0;
};

} // namespace eng
