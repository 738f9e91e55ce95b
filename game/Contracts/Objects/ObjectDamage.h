#pragma once
#include "engine/core/Component.h"

// Burns enemies inside its trigger area (fire walls, fire trail pieces): one hit of `_damage`
// per `_attackRate` seconds for the whole object, on the enemy whose contact comes first after
// the wait; the wait starts when the object appears.
class ObjectDamage : public eng::Component {
public:
    // Template fields.
    float _damage = 0;
    float _attackRate = 0;

    void OnTriggerStay(eng::Collider& other) override;
    // battle.effects.burningAreas.
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;

private:
    double _lastAttackTime = 0;
};
