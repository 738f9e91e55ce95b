/*
 * Divides the field's frame into square cells and decides once, on construction, which of them a
 * walker can stand on. Open and Connected only look up that stored answer, so later changes to the
 * field go unnoticed. CellAt and Centre convert between points and row-by-row cell indices.
 */
#include "content/Readers/FieldGrid.h"

#include <cmath>

namespace content {

namespace {
constexpr FieldDesign::Area kGridFrame = FieldDesign::kFrame;

} // namespace

FieldGrid::FieldGrid(const FieldDesign& field, float radius) : radius_(radius) {
    // The frame's 40 by 44 metres give 80 columns and 88 rows. These counts and solids_ must be
    // set before the last loop, as Centre and Walkable read them.
    width_ = static_cast<int>(std::ceil((kGridFrame.maxX - kGridFrame.minX) / kCell));
    depth_ = static_cast<int>(std::ceil((kGridFrame.maxZ - kGridFrame.minZ) / kCell));
    solids_ = field.rocks;
    solids_.insert(solids_.end(), field.obstacles.begin(), field.obstacles.end());
    const eng::Vec2 player = field.playerBase - eng::Vec2{0, FieldDesign::kPlayerBuildingBehind};
    solids_.push_back({player, {FieldDesign::kPlayerBuilding.x, 1, FieldDesign::kPlayerBuilding.y}, 0});
    for (eng::Vec2 base : field.enemyBases)
        solids_.push_back({base, {FieldDesign::kEnemyBuilding.x, 1, FieldDesign::kEnemyBuilding.y}, 0});
    open_.resize(static_cast<size_t>(width_) * depth_);
    for (int c = 0; c < width_ * depth_; ++c) open_[c] = Walkable(field, Centre(c));
}

bool FieldGrid::Walkable(const FieldDesign& field, eng::Vec2 p) const {
    // Ground is tested at the centre and one radius away along each axis; solids are grown by the
    // radius instead.
    const eng::Vec2 around[] = {{0, 0}, {radius_, 0}, {-radius_, 0}, {0, radius_}, {0, -radius_}};
    for (eng::Vec2 o : around)
        if (!field.OnGround(p + o)) return false;
    for (const FieldDesign::Piece& s : solids_)
        if (s.Covers(p, radius_)) return false;
    return true;
}

int FieldGrid::CellAt(eng::Vec2 p) const {
    // Floored, as a plain cast would turn -0.4 into 0 and pull a point outside the frame into the
    // first column. Point (0, 0) gives x 40 and z 16, so cell 16 * 80 + 40 = 1320.
    const int x = static_cast<int>(std::floor((p.x - kGridFrame.minX) / kCell));
    const int z = static_cast<int>(std::floor((p.y - kGridFrame.minZ) / kCell));
    if (x < 0 || z < 0 || x >= width_ || z >= depth_) return -1;
    return z * width_ + x;
}

eng::Vec2 FieldGrid::Centre(int cell) const {
    return {kGridFrame.minX + (static_cast<float>(cell % width_) + 0.5f) * kCell,
            kGridFrame.minZ + (static_cast<float>(cell / width_) + 0.5f) * kCell};
}

bool FieldGrid::Open(eng::Vec2 p) const {
    const int c = CellAt(p);
    return c >= 0 && open_[c];
}

bool FieldGrid::Connected(eng::Vec2 from, eng::Vec2 to) const {
    const int start = CellAt(from), goal = CellAt(to);
    if (start < 0 || goal < 0 || !open_[start] || !open_[goal]) return false;
    std::vector<unsigned char> seen(open_.size(), 0);
    std::vector<int> todo{start};
    seen[start] = 1;
    while (!todo.empty()) {
        const int c = todo.back();
        todo.pop_back();
        if (c == goal) return true;
        const int x = c % width_, z = c / width_;
        const int next[4][2] = {{x + 1, z}, {x - 1, z}, {x, z + 1}, {x, z - 1}};
        for (const auto& n : next) {
            // Checked by column and row: past the last column, the index alone would land in the
            // next row.
            if (n[0] < 0 || n[1] < 0 || n[0] >= width_ || n[1] >= depth_) continue;
            const int i = n[1] * width_ + n[0];
            if (open_[i] && !seen[i]) {
                // Marked when pushed, so no cell enters the list twice.
                seen[i] = 1;
                todo.push_back(i);
            }
        }
    }
    return false;
}

} // namespace content
