/*
 * Gives the fading health bar the player health to watch.
 */
#include "game/Gameplay/PlayerHealthBar.h"

#include "game/Gameplay/PlayerHealth.h"

eng::Component* PlayerHealthBar::WatchedHealth() const {
    return _playerHealth.Get();
}
