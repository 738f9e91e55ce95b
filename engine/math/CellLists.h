#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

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
    float cellSize() const { return cell_; }
    bool covers(float minX, float minZ, float maxX, float maxZ) const {
        return minX >= minX_ && minZ >= minZ_ && maxX <= maxX_ && maxZ <= maxZ_;
    }

    // Puts the item in the cell under the point, moving it there from where it was.
    void Place(uint32_t item, float x, float z) {
        const int32_t c = CellZ(z) * width_ + CellX(x);
        if (item >= cellOf_.size()) Grow(item + 1);
        if (cellOf_[item] == c) return;
        Unlink(item);
        Link(item, c);
    }
    // Takes the item out of its cell.
    void Take(uint32_t item) {
        if (item < cellOf_.size()) Unlink(item);
    }

    int CellX(float x) const { return Cell((x - minX_) * inv_, width_); }
    int CellZ(float z) const { return Cell((z - minZ_) * inv_, height_); }
    int width() const { return width_; }
    int height() const { return height_; }
    // The cell an item is in (x + z * width), kNone when it is in none.
    int32_t cellOf(uint32_t item) const { return item < cellOf_.size() ? cellOf_[item] : kNone; }
    // The first item of a cell and the one after an item in its cell, kNone at the end.
    int32_t first(int cx, int cz) const { return head_[static_cast<size_t>(cz) * width_ + cx]; }
    int32_t next(uint32_t item) const { return next_[item]; }

private:
    static int Cell(float f, int side) { return f <= 0 ? 0 : (f < side ? static_cast<int>(f) : side - 1); }
    void Grow(size_t items);
    void Unlink(uint32_t item);
    void Link(uint32_t item, int32_t cell);

    float minX_ = 0, minZ_ = 0, maxX_ = 0, maxZ_ = 0, cell_ = 1, inv_ = 1;
    int width_ = 1, height_ = 1;
    std::vector<int32_t> head_{kNone};
    std::vector<int32_t> next_, prev_, cellOf_;
};

} // namespace eng
