/*
 * Tells the fading bar which player health to follow.
 */
#include "game/Gameplay/Health/PlayerHealthBar.h"

#include "game/Gameplay/Health/PlayerHealth.h"

eng::Component* PlayerHealthBar::WatchedHealth() const {
    return _playerHealth.Get();
}
