#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
class Rigidbody;
class Template;
} // namespace eng

class EnemyHealth;

// A shot in flight. Aimed once at its target, it flies straight under physics and ends at its
// first collision: a single hit hurts and pushes the enemy it struck, a blast hurts every enemy
// around the point of impact. One that hits nothing is removed after its lifetime or once it has
// flown out of the field.
class Bullet : public eng::Component {
public:
    // Turns towards the target and sets off at _speed along the bullet's forward.
    void SetTarget(eng::GameObject* target);

    // Template fields.
    float _dmg = 10;
    float _speed = 20;
    // Impulse given to a single-hit target that has a rigid body.
    float _pushForce = 0;
    eng::Ref<eng::GameObject> _target;
    eng::Ref<eng::Rigidbody> _rb;
    bool _isAOE = false;
    float _aoeRadius = 0;
    const eng::Template* _aoeExplosionEffect = nullptr;
    // Seconds of game time a bullet that hits nothing flies.
    float _lifetime = 3;
    // How far from where it was fired a bullet may fly: past this it has left the field.
    float _maxFlight = 60;

    void OnCollisionBegin(const eng::Collision& collision) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SingleHit(EnemyHealth& enemy, eng::Vec3 point);
    void AreaHit(eng::Vec3 point);
    float Damage() const;

    eng::Vec3 _launch;
    bool _spent = false;
};
