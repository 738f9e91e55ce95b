#pragma once
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Levels/LevelConfig.h"

// One world: its levels in playing order, and the picture and name the menu shows for it.
struct WorldConfig {
    std::vector<const LevelConfig*> levelsLists;
    eng::Sprite worldSprite;
    std::string worldName;
};
