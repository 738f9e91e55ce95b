#pragma once
#include "content/BoardScene.h"

class TaskInjector;

namespace content {

// How a level is played: the route drawing with its screens, the player's base and the car
// keeper, and the merge phase that opens the board once the route is in use and deals the level's
// `contracts` once the starting gun item has left the board.
void AddBattleFlow(const BoardScene::Parts& board, TaskInjector* contracts);

} // namespace content
