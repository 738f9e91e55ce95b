#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Lines the children up from left to right (a tab bar). With the children's widths controlled,
// each gets its preferred width, and what is left over goes to the flexible ones (force expand
// makes every child at least 1 flexible); short of room, widths shrink towards their minimum.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void Arrange() override;
};

} // namespace eng
