#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EnemyAttacker;

// Relays the "OnAttack" event of a unit's attack clip to its attacker, for attack animations
// that time their blow. The game's unit templates raise none, so a unit's attacks keep to its
// contact with the base.
class EnemyAnimationEventHelper : public eng::Component {
public:
    static constexpr const char* kAttackEvent = "OnAttack";

    void OnAttack();

    // Template field.
    eng::Ref<EnemyAttacker> _enemyAttacker;

protected:
    void OnActivate() override;

private:
    void OnAnimationEvent(const std::string& name);
};
