/*
 * Supplies BaseVisual with the enemy base's health, seen as a HealthPool.
 */
#include "game/Gameplay/EnemyBaseVisual.h"

#include "game/Gameplay/EnemyHealth.h"

HealthPool* EnemyBaseVisual::Health() const {
    return _enemyHealth.Get();
}
