#pragma once
#include "engine/core/Component.h"

namespace eng {

// Tells the layout group above how big this child wants to be. Values below 0 are unset. While
// the component is disabled the group treats the child as having none (a tab falls back to its
// normal width).
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
};

} // namespace eng
