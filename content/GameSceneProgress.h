#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The battle scene's progress objects: the level loader, the level-end keeper with its win and
// lose windows, the run keepers, and the level and money labels under `gameUi`, the interface
// that appears with the board.
void AddGameSceneProgress(eng::GameObject& gameUi);

} // namespace content
