/*
 * Keeps a body's settings and passes them to Bullet through the object's collider, which owns the
 * Bullet body. Mass, kinematic state and gravity take effect by a rebuild, in which PhysicsWorld
 * reads them afresh. The stored velocity seeds a new dynamic body; while one exists, Bullet's own
 * velocity counts.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

Collider* Rigidbody::collider() const {
    return gameObject() ? gameObject()->GetComponent<Collider>() : nullptr;
}

void Rigidbody::RebuildCollider() {
    Collider* c = collider();
    // A collider outside the world can wait: it reads these settings when it is added.
    if (c && c->world_) c->world_->Reinsert(*c);
}

void Rigidbody::SetMass(float m) {
    mass_ = m;
    RebuildCollider();
}

void Rigidbody::SetKinematic(bool k) {
    if (kinematic_ == k) return;
    kinematic_ = k;
    RebuildCollider();
}

void Rigidbody::SetUseGravity(bool g) {
    if (gravity_ == g) return;
    gravity_ = g;
    RebuildCollider();
}

void Rigidbody::SetFreezeRotation(bool f) {
    freezeRotation_ = f;
    Collider* c = collider();
    // Bullet takes this on a live body, so no rebuild; a body built later reads the flag.
    if (c && c->body_) c->body_->setAngularFactor(f ? 0.0f : 1.0f);
}

Vec3 Rigidbody::velocity() const {
    Collider* c = collider();
    if (c && c->body_ && c->dynamic_) {
        const btVector3& v = c->body_->getLinearVelocity();
        return {v.x(), v.y(), v.z()};
    }
    return velocity_;
}

void Rigidbody::SetVelocity(Vec3 v) {
    velocity_ = v;
    Collider* c = collider();
    if (c && c->body_ && c->dynamic_) c->body_->setLinearVelocity({v.x, v.y, v.z});
}

// Without a dynamic body, an impulse of 10 on mass 2 adds 5 to the kept velocity, while a plain
// force is dropped.
void Rigidbody::AddForce(Vec3 f, ForceMode mode) {
    Collider* c = collider();
    if (!c || !c->body_ || !c->dynamic_) {
        // Not simulated yet: the change waits in the kept velocity.
        if (mode == ForceMode::VelocityChange)
            velocity_ += f;
        else if (mode == ForceMode::Impulse && mass_ > 0)
            velocity_ += f / mass_;
        return;
    }
    btVector3 v(f.x, f.y, f.z);
    switch (mode) {
    case ForceMode::Force: c->body_->applyCentralForce(v); break;
    case ForceMode::Impulse: c->body_->applyCentralImpulse(v); break;
    case ForceMode::VelocityChange: c->body_->setLinearVelocity(c->body_->getLinearVelocity() + v); break;
    }
}

void Rigidbody::OnActivate() {
    RebuildCollider();
}

void Rigidbody::OnDeactivate() {
    // The collider stays in the scene as a plain shape; it keeps the body's last velocity here.
    Collider* c = collider();
    if (c && c->body_ && c->dynamic_) {
        const btVector3& v = c->body_->getLinearVelocity();
        velocity_ = {v.x(), v.y(), v.z()};
    }
    // Must follow the velocity read, since the rebuild destroys the body.
    RebuildCollider();
}

} // namespace eng
