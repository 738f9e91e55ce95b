#pragma once
#include "engine/core/Ref.h"

namespace eng {
class Button;
}
class TutorialArrow;

// A control and the arrow that points at it once it can be used.
struct ButtonArrowPair {
    eng::Ref<eng::Button> button;
    eng::Ref<TutorialArrow> arrow;
    // Run-time only: the arrow has been shown.
    bool shown = false;
};
