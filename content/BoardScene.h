#pragma once

namespace content {

// The merge board of a level: its canvas with the grid of slots and the drag root, the board
// keeper, the resource spawner, and the car keeper with the player's base.
class BoardScene {
public:
    static void Build();

    static constexpr int kColumns = 4;
    static constexpr int kRows = 4;
    static constexpr int kSlots = kColumns * kRows;
};

} // namespace content
