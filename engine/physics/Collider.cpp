/*
 * Ties a collider to the physics world: activation adds it, deactivation removes it, and a changed
 * trigger flag, centre or shape re-inserts it only while world_ is set.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Collider::Collider() = default;
Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponent<Rigidbody>() : nullptr;
}

void Collider::SetTrigger(bool trigger) {
    // An unchanged flag returns early and spares a re-insert; SetCenter re-inserts even for an
    // equal value.
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    if (world_) world_->Reinsert(*this);
}

void Collider::SetCenter(Vec3 c) {
    center_ = c;
    if (world_) world_->Reinsert(*this);
}

void Collider::ShapeChanged() {
    if (world_) world_->Reinsert(*this);
}

void Collider::OnActivate() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDeactivate() {
    if (world_) world_->Remove(*this);
}

} // namespace eng
