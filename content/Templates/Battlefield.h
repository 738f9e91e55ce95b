#pragma once
#include "content/Readers/FieldDesign.h"
#include "content/Readers/Worlds.h"
#include "engine/core/Template.h"

namespace content {

// The recipe of one level's battlefield: the ground, its rocks and obstacles as `field` lays them
// out, the player's base where the cars come out, the level's enemy bases with their waves where
// the field puts them, and the drawing and gameplay views of the camera with their keeper.
// `field` and `level` must outlive the recipe (the run's designs do).
eng::Template::Build BattlefieldRecipe(const FieldDesign& field, const LevelDesign& level);

} // namespace content
