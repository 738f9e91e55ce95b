/*
 * Moves game time and real time forward once a frame. During fixed steps the delta is swapped for
 * the fixed one, and leaving them restores the frame's own value.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"

namespace eng {

struct Time::Clock final : EngineSystem {
    State state;
};

Time::State& Time::S() {
    return Engine::Get().Service<Clock>().state;
}

void Time::SetTimeScale(float scale) {
    if (scale < 0) {
        Log::Warning("Time scale below zero ignored");
        return;
    }
    S().timeScale = scale;
}

void Time::SetFixedDeltaTime(float dt) {
    if (dt <= 0) {
        Log::Warning("Fixed step must be positive; ignored");
        return;
    }
    S().fixedDelta = dt;
}

void Time::BeginFrame(float unscaledDelta) {
    State& s = S();
    // A long stall (a debugger, a dragged window) must not turn into one giant step.
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, 1.0f / 3.0f);
    ++s.frameCount;
    s.unscaledDelta = unscaledDelta;
    s.unscaledTime += unscaledDelta;
    // With a scale of 0.5, a stall of 2 seconds is cut to 1/3 and moves game time by 1/6. The copy
    // in frameDelta survives the fixed steps.
    s.frameDelta = s.delta = unscaledDelta * s.timeScale;
    s.time += s.delta;
}

void Time::EnterFixedStep(float dt) {
    S().inFixedStep = true;
    S().delta = dt;
}

void Time::LeaveFixedStep() {
    S().inFixedStep = false;
    S().delta = S().frameDelta;
}

} // namespace eng
