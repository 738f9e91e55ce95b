#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/CellLayout.h"

namespace eng {

// Items (agents by index) by square cells of the ground plane, kept from step to step: an item
// that walks into another cell is unlinked from one cell's list and linked into the other's,
// so a step costs a look per item and nothing per cell, however wide and empty the ground is.
// Points outside the area count in the edge cells.
class CellLists {
public:
    static constexpr int32_t kNone = -1;

    // Clears everything and lays cells of `cellSize` over the area (wider cells when there would
    // be too many of them).
    void Reset(float minX, float minZ, float maxX, float maxZ, float cellSize);
    float cellSize() const { return layout_.cellSize(); }

    // Puts the item in the cell under the point, moving it there from where it was.
    void Place(uint32_t item, float x, float z) {
        const int32_t c = CellZ(z) * width() + CellX(x);
        if (item >= cellOf_.size()) Grow(item + 1);
        if (cellOf_[item] == c) return;
        Unlink(item);
        Link(item, c);
    }
    // Takes the item out of its cell.
    void Take(uint32_t item) {
        if (item < cellOf_.size()) Unlink(item);
    }

    int CellX(float x) const { return layout_.CellX(x); }
    int CellZ(float z) const { return layout_.CellZ(z); }
    int width() const { return layout_.width(); }
    int height() const { return layout_.height(); }
    // The cell an item is in (x + z * width), kNone when it is in none.
    int32_t cellOf(uint32_t item) const { return item < cellOf_.size() ? cellOf_[item] : kNone; }
    // The first item of a cell and the one after an item in its cell, kNone at the end.
    int32_t first(int cx, int cz) const { return head_[static_cast<size_t>(cz) * width() + cx]; }
    int32_t next(uint32_t item) const { return next_[item]; }

private:
    void Grow(size_t items);
    void Unlink(uint32_t item);
    void Link(uint32_t item, int32_t cell);

    CellLayout layout_;
    std::vector<int32_t> head_{kNone};
    std::vector<int32_t> next_, prev_, cellOf_;
};

} // namespace eng
