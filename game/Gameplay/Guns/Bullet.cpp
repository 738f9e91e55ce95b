/*
 * Flies a bullet in a straight line and deals its damage on the first collision. SetTarget aims it
 * once and sets its velocity, so it does not follow a moving target. A collision leads to a single
 * hit or a blast and then destroys the bullet; one that hits nothing is removed by its lifetime or
 * by its distance from the launch point, whichever comes first.
 */
#include "game/Gameplay/Guns/Bullet.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/Gameplay/Guns/AimPoint.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"

void Bullet::OnCreate() {
    // The bullet must already stand at its starting point when it is created, because the flight
    // limit is measured from here.
    _launch = transform().position();
    eng::Destroy(gameObject(), _lifetime);
}

void Bullet::OnUpdate() {
    if (eng::Vec3::Distance(transform().position(), _launch) > _maxFlight) eng::Destroy(gameObject());
}

void Bullet::SetTarget(eng::GameObject* target) {
    _target = target;
    // Turning comes before the velocity, which is taken from the forward direction. With a null
    // target the bullet flies the way it already faces.
    if (target) transform().LookAt(AimPoint(*target), eng::Vec3::Up());
    if (eng::Rigidbody* body = _rb.Get())
        body->SetVelocity(transform().forward() * _speed);
    else
        eng::Log::Error("Bullet " + gameObject()->name() + ": no rigid body to fly with");
}

void Bullet::OnCollisionBegin(const eng::Collision& collision) {
    // Two things touched in one step, or a step after the hit: the bullet is already spent.
    if (_spent) return;
    _spent = true;
    // A collision can come without contact points; the bullet's own position then stands in.
    const eng::Vec3 point = collision.contacts.empty() ? transform().position() : collision.contacts[0].point;
    if (_isAOE)
        AreaHit(point);
    else if (EnemyHealth* enemy = collision.gameObject ? collision.gameObject->GetComponent<EnemyHealth>() : nullptr)
        SingleHit(*enemy, point);
    eng::Destroy(gameObject());
}

float Bullet::Damage() const {
    const DamageUpgradeManager* m = DamageUpgradeManager::Instance();
    if (!m) {
        eng::Log::Warning("Bullet: the battle has no DamageUpgradeManager; the hit takes no modifiers");
        return _dmg;
    }
    // Read at the moment of the hit, so the multiplier in force then applies, not the one at
    // launch.
    return _dmg * m->DamageMultiplierBullet();
}

void Bullet::SingleHit(EnemyHealth& enemy, eng::Vec3 point) {
    enemy.GetDamage(Damage());
    enemy.ShowImpactEffect(point);
    if (eng::Rigidbody* body = enemy.GetComponent<eng::Rigidbody>())
        body->AddForce(transform().forward() * _pushForce, eng::ForceMode::Impulse);
}

// Every enemy inside the blast takes the full damage once, however many of its colliders the
// sphere touches; nothing is pushed.
void Bullet::AreaHit(eng::Vec3 point) {
    if (_aoeExplosionEffect) _aoeExplosionEffect->Instantiate(point, eng::Quat::Identity());
    // The enemies are gathered before any is hurt, and held by reference, since damage to one may
    // remove another; those gone are skipped below.
    std::vector<eng::Ref<EnemyHealth>> struck;
    for (eng::Collider* c : eng::PhysicsWorld::Get().OverlapSphere(point, _aoeRadius, eng::PhysicsWorld::kAllLayers,
                                                                   eng::TriggerQuery::Collide))
        if (EnemyHealth* enemy = c->GetComponent<EnemyHealth>())
            if (std::find(struck.begin(), struck.end(), enemy) == struck.end()) struck.push_back(enemy);
    // Worked out once for the blast, so every enemy struck takes the same amount, and skipped when
    // there is none.
    const float damage = struck.empty() ? 0 : Damage();
    for (const eng::Ref<EnemyHealth>& enemy : struck) {
        if (!enemy) continue;
        enemy->GetDamage(damage);
        enemy->ShowImpactEffect(enemy->transform().position());
    }
}
