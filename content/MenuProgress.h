#pragma once

namespace content {

// The menu's progress objects: the menu start over the game's worlds (bound to the layout's
// "WorldImage", "WorldText", "LevelText" and "StartButton") and the run keepers.
void AddMenuProgress();

} // namespace content
