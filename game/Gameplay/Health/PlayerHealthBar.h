#pragma once
#include "engine/core/Ref.h"
#include "game/Gameplay/Health/FadingHealthBar.h"

class PlayerHealth;

// The bar of a player object (the base, a car, a wall). It follows hits and heals alike and does
// not turn by itself: it lies as its place in the object is turned.
class PlayerHealthBar : public FadingHealthBar {
public:
    // Template field.
    eng::Ref<PlayerHealth> _playerHealth;

protected:
    eng::Component* WatchedHealth() const override;
};
