#pragma once
#include "engine/core/Template.h"

namespace content {

// The look of a world's battlefields: ground and scenery colours.
struct BattlefieldLook {
    float ground[3];
    float scenery[3];
};

// The recipe of one level's battlefield: the ground, the player's base where the cars come out,
// the enemy bases across the field with their waves (more of them in later levels, as
// data/enemies.json gives them), and the drawing and gameplay views of the camera with their
// keeper.
eng::Template::Build BattlefieldRecipe(const BattlefieldLook& look, int worldIndex, int levelIndex);

} // namespace content
