#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace eng {

class Collider;

enum class ForceMode { Force, Impulse, VelocityChange };

// Makes the collider on the same object a body. Dynamic bodies are moved by the simulation
// (gravity, velocity, impulses, bumps) and write their placement back to the object; kinematic
// ones follow their object and push dynamic ones aside. Values set before the body is in the
// scene are kept and applied when it enters.
class Rigidbody final : public Component {
public:
    float mass() const { return mass_; }
    void SetMass(float m);
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool k);
    bool useGravity() const { return gravity_; }
    void SetUseGravity(bool g);
    // Keeps the body from turning under bumps (on by default: units and bullets stay upright).
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool f);

    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    // Force (mass x acceleration over one step), Impulse (mass x velocity) or VelocityChange.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class PhysicsWorld;
    Collider* collider() const;
    void RebuildCollider();

    float mass_ = 1;
    bool kinematic_ = false;
    bool gravity_ = true;
    bool freezeRotation_ = true;
    Vec3 velocity_{}; // kept while the body is not in the scene
};

} // namespace eng
