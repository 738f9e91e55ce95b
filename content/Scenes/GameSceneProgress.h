#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The level loader of the battle scene, which copies the selected level in on its first frame.
void AddLevelLoader();
// The battle scene's progress objects: the level-end keeper with its win and lose windows, the
// level and money labels under `gameUi`, the interface that appears with the board, and the
// enemy bases' health bars with their keeper.
void AddGameSceneProgress(eng::GameObject& gameUi);

} // namespace content
