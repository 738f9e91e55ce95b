#include "engine/math/CellLists.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Past this many cells a side the cells grow instead.
constexpr int kMaxSide = 2048;
} // namespace

void CellLists::Reset(float minX, float minZ, float maxX, float maxZ, float cellSize) {
    cell_ = std::max(cellSize, 1e-3f);
    const float span = std::max(maxX - minX, maxZ - minZ);
    if (span / cell_ > kMaxSide) cell_ = span / kMaxSide;
    inv_ = 1.0f / cell_;
    minX_ = minX;
    minZ_ = minZ;
    maxX_ = maxX;
    maxZ_ = maxZ;
    width_ = std::clamp(static_cast<int>(std::floor((maxX - minX) * inv_)) + 1, 1, kMaxSide + 1);
    height_ = std::clamp(static_cast<int>(std::floor((maxZ - minZ) * inv_)) + 1, 1, kMaxSide + 1);
    head_.assign(static_cast<size_t>(width_) * height_, kNone);
    next_.clear();
    prev_.clear();
    cellOf_.clear();
}

void CellLists::Grow(size_t items) {
    next_.resize(items, kNone);
    prev_.resize(items, kNone);
    cellOf_.resize(items, kNone);
}

void CellLists::Unlink(uint32_t item) {
    const int32_t c = cellOf_[item];
    if (c == kNone) return;
    const int32_t p = prev_[item], n = next_[item];
    if (p != kNone)
        next_[p] = n;
    else
        head_[c] = n;
    if (n != kNone) prev_[n] = p;
    cellOf_[item] = kNone;
}

void CellLists::Link(uint32_t item, int32_t cell) {
    const int32_t h = head_[cell];
    next_[item] = h;
    prev_[item] = kNone;
    if (h != kNone) prev_[h] = static_cast<int32_t>(item);
    head_[cell] = static_cast<int32_t>(item);
    cellOf_[item] = cell;
}

} // namespace eng
