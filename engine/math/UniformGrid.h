#pragma once
#include <cstdint>
#include <vector>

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

    // Clears and sets the area and the cell size (at least a thousandth of a unit).
    void Reset(float minX, float minZ, float maxX, float maxZ, float cellSize);
    // Queues an item over the cells its rectangle touches; Build lays out the queue.
    void Add(uint32_t item, float minX, float minZ, float maxX, float maxZ);
    void Build();

    int CellX(float x) const;
    int CellZ(float z) const;
    int width() const { return width_; }
    int height() const { return height_; }
    float cellSize() const { return cell_; }
    // The items of one cell, in the order they were added.
    Span Items(int cx, int cz) const;

private:
    struct Entry {
        uint32_t item;
        int x0, z0, x1, z1;
    };

    float minX_ = 0, minZ_ = 0, cell_ = 1, inv_ = 1;
    int width_ = 1, height_ = 1;
    std::vector<Entry> entries_;
    std::vector<uint32_t> start_; // per cell, plus one past the end
    std::vector<uint32_t> items_;
    std::vector<uint32_t> fill_;
};

} // namespace eng
