#pragma once
#include "content/Readers/Worlds.h"
#include "engine/core/Template.h"

namespace content {

// The recipe of one level's battlefield: the ground, the player's base where the cars come out,
// the enemy bases across the field with their waves (more of them in later levels, as
// the level's entry in data/worlds.json gives them), and the drawing and gameplay views of the camera with their
// keeper. `level` must outlive the recipe (the run's designs do).
eng::Template::Build BattlefieldRecipe(const BattlefieldLook& look, const LevelDesign& level);

} // namespace content
