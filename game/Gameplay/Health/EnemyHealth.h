#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "game/Gameplay/Health/HealthPool.h"

enum class EnemyType : int32_t { Building = 0, Zombie = 1 };

// The health of everything on the enemy side, units and buildings. Every player-side damage
// source goes through GetDamage; deaths, waves, loot, fires, bars and the win all hang on its
// three events (HealthPool), raised in the order fraction, amount, death.
class EnemyHealth : public eng::Component, public HealthPool {
public:
    // One hit with every multiplier already applied, taken as it is; ignored once health is 0
    // or less.
    void GetDamage(float dmg);
    // A new full health, filled at once (a unit released by its base).
    void SetStartHealth(float health);

    ::EnemyType EnemyType() const { return _enemyType; }

    // Template field.
    ::EnemyType _enemyType = ::EnemyType::Zombie;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Die() override;
};
