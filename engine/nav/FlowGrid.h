#pragma once
#include <vector>

#include "engine/math/Vec3.h"

class dtNavMesh;

namespace eng {

// The navmesh's walkable ground as square cells over the ground plane. A cell is walkable when
// its centre and its four corners all lie on the navmesh, so an agent whose centre stays in
// walkable cells stays on the navmesh: off walls (the navmesh keeps the agent radius from them)
// and on the ground. One height per cell: ground that passes over itself is not told apart.
class FlowGrid {
public:
    // Cells, both ends included.
    struct Rect {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    };

    // Lays the grid over the navmesh's tiles and marks every cell; false when it has no tiles.
    bool Build(const dtNavMesh& mesh, float cellSize);
    bool built() const { return width_ > 0; }
    // Marks the cells of `area` again from the navmesh (after obstacles changed it) and gives back
    // the cells whose walkability changed.
    std::vector<int> Refresh(const dtNavMesh& mesh, Rect area);

    int width() const { return width_; }
    int height() const { return height_; }
    float cellSize() const { return cell_; }
    float inverseCellSize() const { return inv_; }
    // The cell under a ground point, -1 off the grid. Inline: every agent asks several times a step.
    int CellAt(float x, float z) const {
        const float fx = (x - minX_) * inv_, fz = (z - minZ_) * inv_;
        if (!(fx >= 0 && fz >= 0 && fx < width_ && fz < height_)) return -1;
        return static_cast<int>(fz) * width_ + static_cast<int>(fx);
    }
    bool walkable(int cell) const { return cell >= 0 && walk_[cell] != 0; }
    // Navmesh height at the cell's centre.
    float groundY(int cell) const { return y_[cell]; }
    float CenterX(int cell) const { return minX_ + (cell % width_ + 0.5f) * cell_; }
    float CenterZ(int cell) const { return minZ_ + (cell / width_ + 0.5f) * cell_; }
    float minX() const { return minX_; }
    float minZ() const { return minZ_; }
    // The cells a ground rectangle touches, clamped to the grid.
    Rect CellsOf(float minX, float minZ, float maxX, float maxZ) const;
    // The walkable cell whose centre is nearest to the point, looking up to `range` away; -1 if none.
    int NearestWalkable(float x, float z, float range) const;

private:
    void Mark(const dtNavMesh& mesh, Rect area);

    float minX_ = 0, minZ_ = 0, cell_ = 0.5f, inv_ = 2;
    int width_ = 0, height_ = 0;
    std::vector<unsigned char> walk_;
    std::vector<unsigned char> centerOn_; // per cell
    std::vector<unsigned char> cornerOn_; // per cell corner: (width + 1) x (height + 1)
    std::vector<float> y_;
};

} // namespace eng
