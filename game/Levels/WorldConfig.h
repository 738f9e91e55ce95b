#pragma once
#include <string>
#include <vector>

#include "Levels/LevelConfig.h"
#include "engine/ui/Sprite.h"

// One world: its levels in playing order, and the picture and name the menu shows for it.
struct WorldConfig {
    std::vector<const LevelConfig*> levelsLists;
    eng::Sprite worldSprite;
    std::string worldName;
};
