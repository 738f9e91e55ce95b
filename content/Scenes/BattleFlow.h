#pragma once
#include "content/Scenes/BoardScene.h"

class DrawCanvasController;
class TaskInjector;

namespace content {

// How a level is played: the route drawing with its screens, the player's base and the car
// keeper, and the merge phase that opens the board once the route is in use and deals the level's
// `contracts` once the starting gun item has left the board. Returns the drawing's screens.
DrawCanvasController* AddBattleFlow(const BoardScene::Parts& board, TaskInjector* contracts);

} // namespace content
