#pragma once

namespace content {

// The merge board of a level: its canvas with the grid of slots and the drag root, the board
// keeper, the resource spawner, and the car keeper with the player's base.
class BoardScene {
public:
    static void Build();
};

} // namespace content
