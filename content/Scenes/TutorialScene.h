#pragma once

namespace content {

// The "Tutorial" scene, with the menu's music and the board's sounds: the merge board with one
// chest whose pool gives pairs, a short heading, the chest hint and the merge arrows, and once the
// first merge is made a panel that marks the tutorial done and leads on to the first level.
void BuildTutorialScene();

} // namespace content
