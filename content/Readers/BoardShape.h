#pragma once

namespace content {

// The merge board's shape. The data files place things in its slots by index (the tutorial's
// chest), and the board scene lays out this many.
struct BoardShape {
    static constexpr int kColumns = 4;
    static constexpr int kRows = 4;
    static constexpr int kSlots = kColumns * kRows;
};

} // namespace content
