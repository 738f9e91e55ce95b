#pragma once

namespace content {

// The battle scene's progress objects: the level loader, the level-end keeper with its win and
// lose windows, the level label and the run keepers.
void AddGameSceneProgress();

} // namespace content
