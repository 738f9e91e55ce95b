#pragma once
#include "engine/core/Event.h"

namespace eng {

// Whether the application has the user's focus. The window reports its focus changes here;
// components that care (an app-activation report) listen to `Changed()`. Both belong to the
// running engine: a new engine starts focused, with no listeners.
class AppFocus {
public:
    static Event<bool>& Changed();
    // Raises Changed only when the focus really changes.
    static void Report(bool hasFocus);
    static bool hasFocus();

private:
    // The engine service that holds the running engine's focus.
    struct State;
    static State& S();
};

} // namespace eng
