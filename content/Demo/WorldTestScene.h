#pragma once

namespace content {

// "WorldTest": a small battlefield for looking at the 3D world and its engine layer without the
// game: a base, an enemy base whose units walk to it around a wall, gun ranges, a drawn route,
// effects and bars, seen through a camera that blends from an overview to the play view.
void BuildWorldTestScene();

} // namespace content
