#pragma once
#include "content/Scenes/BoardScene.h"

class DrawCanvasController;

namespace content {

// The first level's guidance, in the first level of the first world only: markers on the ground
// along a loop with a walking hand that shows how to draw the route, refusing a route that
// misses a marker; then arrows between the starting car and gun items until a gun is merged into
// a car.
void AddFirstLevelGuides(const BoardScene::Parts& board, DrawCanvasController* drawing);

} // namespace content
