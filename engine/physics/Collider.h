#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

class btCollisionObject;
class btCollisionShape;
class btRigidBody;

namespace eng {

class PhysicsWorld;
class Rigidbody;

// A physics shape on a scene object: solid (bodies bump into it, collisions are reported) or a
// trigger (nothing bumps, overlaps are reported). It follows its object unless a dynamic rigid
// body on the same object moves it. While the component is enabled and its object active it is
// in the physics scene; disabling, deactivating or destroying it takes it out at once and ends
// every contact it had, with end events to both sides, inside that call.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    // Offset of the shape from the object's origin, in the object's local space.
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 c);
    // The rigid body on the same object, if any.
    Rigidbody* attachedRigidbody() const;
    // True while the collider is in the physics scene.
    bool inWorld() const { return world_ != nullptr; }

protected:
    Collider();
    // The Bullet shape for the collider's current size at the object's scale.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;
    // The ball's radius at the object's scale when the shape is a ball; negative otherwise.
    virtual float BallRadius(Vec3) const { return -1; }
    // Size changes call this so the new shape takes effect at once.
    void ShapeChanged();

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    btRigidBody* body_ = nullptr; // object_ when it is a rigid body
    bool dynamic_ = false;
    uint32_t serial_ = 0;
    int layerInWorld_ = 0;
    // A ball on no moving body: its pairs with other such balls come from the physics world's
    // own grid, not from Bullet. Negative when it is not one.
    float gridRadius_ = -1;
    float gridBreaking_ = 0; // how far off Bullet would keep a contact point of its shape
    Vec3 scaleInWorld_{1, 1, 1};
    // Where the Bullet object was last put or read, to see when game code moved the object.
    Vec3 lastPosition_;
    Quat lastRotation_;
    Vec3 offsetInWorld_;      // the shape's centre from the object's origin, turned and scaled
    Vec3 velocityBeforeStep_; // what a collision reports: the speed of the impact
    bool trigger_ = false;
    Vec3 center_{};
};

} // namespace eng
