#pragma once
#include <vector>

#include "engine/math/Vec3.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

// One point where two solid colliders touch. The normal points from the other collider towards
// the one receiving the collision; separation is negative while they overlap.
struct ContactPoint {
    Vec3 point;
    Vec3 normal;
    float separation = 0;
};

// What a component hears when its object's collider starts touching another solid collider.
// The pointers are valid during the callback only; keep a Ref to hold on to anything.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    GameObject* gameObject = nullptr;   // the other collider's object
    Rigidbody* rigidbody = nullptr;     // the other object's rigid body, or null
    Vec3 relativeVelocity;              // this body's velocity minus the other's
    std::vector<ContactPoint> contacts; // at least one

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};

} // namespace eng
