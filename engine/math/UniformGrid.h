#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/CellLayout.h"

namespace eng {

// Items bucketed by square cells over the ground plane (x, z), rebuilt whole each step: items are
// counted per cell, then laid out cell after cell, so a cell's items sit side by side in memory.
// An item covers a rectangle of cells (a point covers one). Outside the bounds is clamped to the
// edge cells, so nothing is lost, only looked at more often.
class UniformGrid {
public:
    struct Span {
        const uint32_t* begin;
        const uint32_t* end;
    };

    // Clears and sets the area and the cell size (at least a thousandth of a unit). Given how
    // many items are coming, cells grow until there are no more cells than items: laying out
    // the grid costs a little per cell, and a few items spread over a wide field would pay
    // mostly for empty cells.
    void Reset(float minX, float minZ, float maxX, float maxZ, float cellSize, size_t expectedItems = 0);
    // Queues an item over the cells its rectangle touches; Build lays out the queue.
    void Add(uint32_t item, float minX, float minZ, float maxX, float maxZ) {
        entries_.push_back({item, CellX(minX), CellZ(minZ), CellX(maxX), CellZ(maxZ)});
    }
    void Build();

    int CellX(float x) const { return layout_.CellX(x); }
    int CellZ(float z) const { return layout_.CellZ(z); }
    int width() const { return layout_.width(); }
    int height() const { return layout_.height(); }
    float cellSize() const { return layout_.cellSize(); }
    // The items of one cell, in the order they were added.
    Span Items(int cx, int cz) const {
        const size_t c = static_cast<size_t>(cz) * width() + cx;
        return {items_.data() + start_[c], items_.data() + start_[c + 1]};
    }

private:
    struct Entry {
        uint32_t item;
        int x0, z0, x1, z1;
    };

    CellLayout layout_;
    std::vector<Entry> entries_;
    std::vector<uint32_t> start_; // per cell, plus one past the end
    std::vector<uint32_t> items_;
    std::vector<uint32_t> fill_;
};

} // namespace eng
