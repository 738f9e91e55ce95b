#pragma once
#include "engine/core/Component.h"

// A unit's damage to the cars and other player objects it runs into. The player's base is hurt
// only by EnemyAttacker, never by collisions.
class EnemyBumpAttack : public eng::Component {
public:
    void SetParams(float dmg) { _dmg = dmg; }
    float Damage() const { return _dmg; }

    // Template field: the damage of one collision.
    float _dmg = 5;

    void OnCollisionBegin(const eng::Collision& collision) override;
};
