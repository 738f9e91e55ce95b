/*
 * Arranges children in equal cells, whatever their own sizes. ColumnsFor settles the column count
 * from the constraint; Arrange derives the rows from it, aligns the whole block in the padded
 * rectangle and fills it row by row.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

int GridLayoutGroup::ColumnsFor(int n) const {
    const int count = std::max(1, constraintCount);
    switch (constraint) {
    case Constraint::FixedColumnCount: return count;
    // Rounds up so that no child is left over: 7 children in 3 rows need 3 columns.
    case Constraint::FixedRowCount: return std::max(1, (n + count - 1) / count);
    case Constraint::Flexible: break;
    }
    const RectTransform* self = GetComponent<RectTransform>();
    float innerW = self ? self->rect().width - padding.left - padding.right : 0;
    float step = cellSize.x + spacing.x;
    // The last column has no spacing after it, so one spacing is added to the width: 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The small addition keeps rounding from
    // losing a column that just fits.
    return step > 0 ? std::max(1, static_cast<int>(std::floor((innerW + spacing.x) / step + 1e-4f))) : 1;
}

void GridLayoutGroup::Arrange() {
    const RectTransform* self = GetComponent<RectTransform>();
    std::vector<RectTransform*> children = LayoutChildren();
    if (!self || children.empty()) return;
    const int n = static_cast<int>(children.size());
    const int columns = ColumnsFor(n);
    // A grid with fewer children than columns is aligned by the cells it really fills.
    const int usedColumns = std::min(columns, n);
    const int rows = (n + columns - 1) / columns;
    const Rect r = self->rect();
    const float innerW = r.width - padding.left - padding.right;
    const float innerH = r.height - padding.top - padding.bottom;
    const float gridW = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    const float gridH = rows * cellSize.y + (rows - 1) * spacing.y;
    const Vec2 align = AnchorFraction(childAlignment);
    const float left = padding.left + (innerW - gridW) * align.x;
    // The offset is counted down from the top, so the fraction is turned round: an align.y of 1
    // adds nothing to the top padding.
    const float top = padding.top + (innerH - gridH) * (1 - align.y);
    for (int i = 0; i < n; ++i) {
        float x = left + static_cast<float>(i % columns) * (cellSize.x + spacing.x);
        float y = top + static_cast<float>(i / columns) * (cellSize.y + spacing.y);
        PlaceChild(*children[static_cast<size_t>(i)], x, y, cellSize.x, cellSize.y);
    }
}

} // namespace eng
