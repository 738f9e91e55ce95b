/*
 * Ties the base's visual to the health set in its template.
 */
#include "game/Gameplay/PlayerBaseVisual.h"

#include "game/Gameplay/PlayerHealth.h"

HealthPool* PlayerBaseVisual::Health() const {
    return _playerHealth.Get();
}
