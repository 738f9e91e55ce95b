#pragma once
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
}
class EnemyHealth;
class EnemyHelathBar;
class PlayerHealth;
class PlayerHealthBar;

namespace content {

// A unit's floating bar in the enemy's red, `at` above its feet: hidden until the unit is hurt,
// turned away from the camera every frame. Its timings come from data/weapons.json.
EnemyHelathBar* AddEnemyHelathBar(eng::GameObject& unit, EnemyHealth& health, eng::Vec3 at, eng::Vec2 size);

// A player object's bar in the player's blue, lying as placed: its face looks along `away`
// (from the camera that should read it towards the bar).
PlayerHealthBar* AddPlayerHealthBar(eng::GameObject& owner, PlayerHealth& health, eng::Vec3 at, eng::Vec2 size,
                                    eng::Vec3 away);

} // namespace content
