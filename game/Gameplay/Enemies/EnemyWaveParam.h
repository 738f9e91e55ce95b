#pragma once
#include <cstdint>

namespace eng {
class Template;
}

// One entry of a wave: which unit, how many, and the values each of them gets on release.
struct EnemyWaveParam {
    // Carries an Enemy.
    const eng::Template* EnemyTemplate = nullptr;
    int32_t Count = 0;
    float Speed = 0;
    // One attack on the player's base.
    float Damage = 0;
    // One collision with a car or another player object.
    float DamageCar = 0;
    float Health = 0;
    // Seconds between two attacks on the base.
    float AttackRate = 1;
    // Chance per accepted hit of dropping a food item onto the board.
    float ChanceToDrop = 0;
};
