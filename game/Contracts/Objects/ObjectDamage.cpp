/*
 * Turns lasting contacts with enemies into timed hits, using a single timestamp that all contacts
 * of the object share.
 */
#include "game/Contracts/Objects/ObjectDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/Contracts/Objects/EffectsSection.h"
#include "game/Gameplay/Health/EnemyHealth.h"

void ObjectDamage::DumpSections(nlohmann::json& root) const {
    EffectsSection::Count(root, "burningAreas");
}

void ObjectDamage::OnCreate() {
    _lastAttackTime = eng::Time::time();
}

void ObjectDamage::OnTriggerStay(eng::Collider& other) {
    EnemyHealth* enemy = other.gameObject()->GetComponent<EnemyHealth>();
    // With a rate of 0.5 and the last hit at 10.0, contacts before 10.5 are passed over; the first
    // enemy contact from then on is hit and restarts the wait for the others as well.
    if (!enemy || eng::Time::time() - _lastAttackTime < _attackRate) return;
    enemy->GetDamage(_damage);
    _lastAttackTime = eng::Time::time();
}
