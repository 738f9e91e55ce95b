#pragma once

namespace eng {

// Square cells laid over an area of the ground plane (x, z): which cell a point falls in, with
// points outside the area counted in the edge cells. Past a few thousand cells a side the cells
// grow instead, so one far item cannot make a huge layout.
class CellLayout {
public:
    // Cells of `cellSize` (at least a thousandth of a unit) over the area.
    void Lay(float minX, float minZ, float maxX, float maxZ, float cellSize);

    // Inline: the crowd and the physics ask for cells thousands of times a step.
    int CellX(float x) const { return Cell((x - minX_) * inv_, width_); }
    int CellZ(float z) const { return Cell((z - minZ_) * inv_, height_); }
    int width() const { return width_; }
    int height() const { return height_; }
    float cellSize() const { return cell_; }

private:
    static int Cell(float f, int side) { return f <= 0 ? 0 : (f < side ? static_cast<int>(f) : side - 1); }

    float minX_ = 0, minZ_ = 0, cell_ = 1, inv_ = 1;
    int width_ = 1, height_ = 1;
};

} // namespace eng
