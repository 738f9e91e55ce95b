#pragma once
#include <vector>

#include "game/Gameplay/Enemies/EnemyWaveParam.h"

// The units an enemy base releases at once, entry after entry, and the wait before its next wave.
struct EnemyWave {
    std::vector<EnemyWaveParam> Params;
    // Seconds from this wave's release to the next one's; the last wave of a base repeats after it.
    float DelayAfterSpawn = 0;
};
