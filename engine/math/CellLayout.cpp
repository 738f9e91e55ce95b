/*
 * Turns an area and a wished cell size into the origin, scale and side counts that point lookups
 * use.
 */
#include "engine/math/CellLayout.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr int kMaxSide = 2048;
} // namespace

void CellLayout::Lay(float minX, float minZ, float maxX, float maxZ, float cellSize) {
    cell_ = std::max(cellSize, 1e-3f);
    const float span = std::max(maxX - minX, maxZ - minZ);
    if (span / cell_ > kMaxSide) cell_ = span / kMaxSide;
    inv_ = 1.0f / cell_;
    minX_ = minX;
    minZ_ = minZ;
    // The extra cell takes points on the far edge: a span of 4096 with cells of 1 gets cells of 2,
    // and 2049 of them.
    width_ = std::clamp(static_cast<int>(std::floor((maxX - minX) * inv_)) + 1, 1, kMaxSide + 1);
    height_ = std::clamp(static_cast<int>(std::floor((maxZ - minZ) * inv_)) + 1, 1, kMaxSide + 1);
}

} // namespace eng
