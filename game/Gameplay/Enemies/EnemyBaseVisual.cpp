/*
 * Gives BaseVisual the enemy base's health to draw from.
 */
#include "game/Gameplay/Enemies/EnemyBaseVisual.h"

#include "game/Gameplay/Health/EnemyHealth.h"

HealthPool* EnemyBaseVisual::Health() const {
    return _enemyHealth.Get();
}
