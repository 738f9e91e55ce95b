#pragma once
#include "content/Readers/BoardShape.h"

namespace eng {
class GameObject;
class RectTransform;
} // namespace eng

namespace content {

// The merge board of a level: its canvas with the grid of slots and the drag root, the column
// beside the board where items wait for a free slot, the board keeper and the resource spawner.
// The canvas starts hidden.
class BoardScene {
public:
    struct Parts {
        eng::GameObject* canvas;
        // Parent of dragged and newly made items, above the slots.
        eng::RectTransform* dragRoot;
    };
    static Parts Build();

    static constexpr int kColumns = BoardShape::kColumns;
    static constexpr int kRows = BoardShape::kRows;
    static constexpr int kSlots = BoardShape::kSlots;
    // Where the board's top edge is, in canvas units from the bottom of the screen: what lies
    // above it (the contracts, the battlefield) starts there.
    static float Top();
};

} // namespace content
