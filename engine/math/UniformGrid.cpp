/*
 * Lays queued cell rectangles out by a counting sort. Reset empties the queue and sets the cells,
 * Add queues, and Build counts, sums and places; Items reads what the last Build left, so Build
 * must come before it.
 */
#include "engine/math/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace eng {

void UniformGrid::Reset(float minX, float minZ, float maxX, float maxZ, float cellSize, size_t expectedItems) {
    float cell = std::max(cellSize, 1e-3f);
    if (expectedItems > 0) {
        const float area = std::max(maxX - minX, 0.0f) * std::max(maxZ - minZ, 0.0f);
        // Aims at about two cells per item: 50 items over 100 by 100 give cells at least 10 wide.
        cell = std::max(cell, std::sqrt(area / (2.0f * static_cast<float>(expectedItems))));
    }
    layout_.Lay(minX, minZ, maxX, maxZ, cell);
    entries_.clear();
}

void UniformGrid::Build() {
    const size_t cells = static_cast<size_t>(width()) * height();
    start_.assign(cells + 1, 0);
    // Most items are points or small balls in one cell: those skip the loops over rectangles.
    auto single = [](const Entry& e) { return e.x0 == e.x1 && e.z0 == e.z1; };
    for (const Entry& e : entries_) {
        if (single(e)) {
            // Counting one slot late makes the running sum yield starts: counts of 2, 0 and 3
            // become 0, 2, 2, 5.
            ++start_[static_cast<size_t>(e.z0) * width() + e.x0 + 1];
            continue;
        }
        for (int z = e.z0; z <= e.z1; ++z)
            for (int x = e.x0; x <= e.x1; ++x) ++start_[static_cast<size_t>(z) * width() + x + 1];
    }
    for (size_t i = 1; i <= cells; ++i) start_[i] += start_[i - 1];
    items_.resize(start_[cells]);
    // The write positions advance in a copy, because Items still needs the starts.
    fill_.assign(start_.begin(), start_.end() - 1);
    for (const Entry& e : entries_) {
        if (single(e)) {
            items_[fill_[static_cast<size_t>(e.z0) * width() + e.x0]++] = e.item;
            continue;
        }
        for (int z = e.z0; z <= e.z1; ++z)
            for (int x = e.x0; x <= e.x1; ++x) items_[fill_[static_cast<size_t>(z) * width() + x]++] = e.item;
    }
}

} // namespace eng
