#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

double Time::time_ = 0, Time::unscaledTime_ = 0;
float Time::delta_ = 0, Time::unscaledDelta_ = 0, Time::frameDelta_ = 0, Time::timeScale_ = 1,
      Time::fixedDelta_ = 1.0f / 60.0f;
int64_t Time::frameCount_ = 0;
int Time::targetFrameRate_ = -1;
bool Time::inFixedStep_ = false;

void Time::SetTimeScale(float scale) {
    if (scale < 0) {
        Log::Warning("Time scale below zero ignored");
        return;
    }
    timeScale_ = scale;
}

void Time::SetFixedDeltaTime(float dt) {
    if (dt <= 0) {
        Log::Warning("Fixed step must be positive; ignored");
        return;
    }
    fixedDelta_ = dt;
}

void Time::Reset() {
    time_ = unscaledTime_ = 0;
    delta_ = unscaledDelta_ = frameDelta_ = 0;
    timeScale_ = 1;
    fixedDelta_ = 1.0f / 60.0f;
    frameCount_ = 0;
    targetFrameRate_ = -1;
    inFixedStep_ = false;
}

void Time::BeginFrame(float unscaledDelta) {
    // A long stall (a debugger, a dragged window) must not turn into one giant step.
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, 1.0f / 3.0f);
    ++frameCount_;
    unscaledDelta_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    frameDelta_ = delta_ = unscaledDelta * timeScale_;
    time_ += delta_;
}

void Time::EnterFixedStep(float dt) {
    inFixedStep_ = true;
    delta_ = dt;
}

void Time::LeaveFixedStep() {
    inFixedStep_ = false;
    delta_ = frameDelta_;
}

} // namespace eng
