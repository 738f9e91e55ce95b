#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The battle interface over the battlefield, hidden until the battle view is in place: a row of
// health bars, one per enemy base, under the top line of the battle canvas; and the level's
// keeper of the enemy bases that fills it.
void AddEnemyBaseBars(eng::GameObject& battleCanvas);

} // namespace content
