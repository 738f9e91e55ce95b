#pragma once
#include "engine/math/Vec2.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Puts the children into cells of one size, row by row from the upper left, in sibling order
// (the merge board's slots). The grid as a whole sits in the rectangle by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns the grid uses for `childCount` children.
    int ColumnsFor(int childCount) const;
    void Arrange() override;
};

} // namespace eng
