#pragma once
#include "engine/core/Ref.h"
#include "game/Gameplay/Health/FadingHealthBar.h"

class EnemyHealth;

// The bar floating over an enemy unit. It follows the unit's health reports and each frame turns
// its face away from the main camera, so it reads as a flat sign in the field.
class EnemyHelathBar : public FadingHealthBar {
public:
    // Template field.
    eng::Ref<EnemyHealth> _enemyHealth;

protected:
    eng::Component* WatchedHealth() const override;
    void OnLateUpdate() override;
};
