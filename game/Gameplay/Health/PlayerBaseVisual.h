#pragma once
#include "engine/core/Ref.h"
#include "game/Gameplay/Health/BaseVisual.h"

class PlayerHealth;

// How the player's base looks as it is hurt (BaseVisual).
class PlayerBaseVisual : public BaseVisual {
public:
    // Template field.
    eng::Ref<PlayerHealth> _playerHealth;

protected:
    HealthPool* Health() const override;
};
