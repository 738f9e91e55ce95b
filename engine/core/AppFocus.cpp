#include "engine/core/AppFocus.h"

namespace eng {

bool AppFocus::hasFocus_ = true;

Event<bool>& AppFocus::Changed() {
    static Event<bool> changed;
    return changed;
}

void AppFocus::Report(bool hasFocus) {
    if (hasFocus == hasFocus_) return;
    hasFocus_ = hasFocus;
    Changed().Raise(hasFocus);
}

void AppFocus::Reset() {
    hasFocus_ = true;
    Changed().Clear();
}

} // namespace eng
