#pragma once

namespace content {

// "Horde" (5000 walkers), "Horde1000" and "Horde20000": a wide field on which thousands of walkers stream from
// the far end to the player's base around a few walls, on the shared flow field, while guns by
// the base shoot at those in range. A walker shot or at the base walks on again from the far end,
// so the count stays. The corner label shows the walkers and the frames drawn per second.
void BuildHordeScene(int walkers);

} // namespace content
