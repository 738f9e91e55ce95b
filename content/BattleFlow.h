#pragma once
#include "content/BoardScene.h"

namespace content {

// How a level is played: the route drawing with its screens, the player's base and the car
// keeper, and the merge phase that opens the board once the route is in use.
void AddBattleFlow(const BoardScene::Parts& board);

} // namespace content
