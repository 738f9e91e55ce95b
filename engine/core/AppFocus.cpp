/*
 * Keeps the focus flag and its event in an engine service, so every call here needs a running
 * engine, and the first call of any kind creates the state.
 */
#include "engine/core/AppFocus.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace eng {

struct AppFocus::State final : EngineSystem {
    bool hasFocus = true;
    Event<bool> changed;
};

AppFocus::State& AppFocus::S() {
    return Engine::Get().Service<State>();
}

Event<bool>& AppFocus::Changed() {
    return S().changed;
}

bool AppFocus::hasFocus() {
    return S().hasFocus;
}

void AppFocus::Report(bool hasFocus) {
    State& s = S();
    if (hasFocus == s.hasFocus) return;
    s.hasFocus = hasFocus;
    s.changed.Raise(hasFocus);
}

} // namespace eng
