/*
 * Hands the base's visual the player health it follows.
 */
#include "game/Gameplay/Health/PlayerBaseVisual.h"

#include "game/Gameplay/Health/PlayerHealth.h"

HealthPool* PlayerBaseVisual::Health() const {
    return _playerHealth.Get();
}
