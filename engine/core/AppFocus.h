#pragma once
#include "engine/core/Event.h"

namespace eng {

// Whether the application has the user's focus. The window reports its focus changes here;
// components that care (an app-activation report) listen to `Changed()`.
class AppFocus {
public:
    static Event<bool>& Changed();
    // Raises Changed only when the focus really changes.
    static void Report(bool hasFocus);
    static bool hasFocus() { return hasFocus_; }
    static void Reset();

private:
    static bool hasFocus_;
};

} // namespace eng
