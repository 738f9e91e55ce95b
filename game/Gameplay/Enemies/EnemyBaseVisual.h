#pragma once
#include "engine/core/Ref.h"
#include "game/Gameplay/Health/BaseVisual.h"

class EnemyHealth;

// How an enemy base looks as it is hurt (BaseVisual): it burns from half its health by default.
class EnemyBaseVisual : public BaseVisual {
public:
    EnemyBaseVisual() { _damagePercentToShowFire = 0.5f; }

    // Template field.
    eng::Ref<EnemyHealth> _enemyHealth;

protected:
    HealthPool* Health() const override;
};
