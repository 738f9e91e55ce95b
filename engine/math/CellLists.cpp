/*
 * Keeps a doubly linked list per cell as indices in flat arrays, so moving an item touches only
 * its neighbours in the two lists. Place grows the arrays, unlinks, then links, and Link needs
 * that order because it overwrites the item's old links unread.
 */
#include "engine/math/CellLists.h"

namespace eng {

void CellLists::Reset(float minX, float minZ, float maxX, float maxZ, float cellSize) {
    layout_.Lay(minX, minZ, maxX, maxZ, cellSize);
    head_.assign(static_cast<size_t>(width()) * height(), kNone);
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
    // The item's own links stay stale; cellOf_ alone tells whether it is listed.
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
