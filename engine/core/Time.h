#pragma once
#include <cstdint>

namespace eng {

// Frame time of the running game. Game time follows the time scale (0 freezes it); real time
// does not. The engine advances it once a frame; tests may drive it through the engine's Step.
class Time {
public:
    static double time() { return time_; }
    static float deltaTime() { return delta_; }
    static double unscaledTime() { return unscaledTime_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale);
    // 0 before the first frame, 1 during the first frame, and so on.
    static int64_t frameCount() { return frameCount_; }
    static float fixedDeltaTime() { return fixedDelta_; }
    static void SetFixedDeltaTime(float dt);
    // True while fixed steps run, so deltaTime reads the fixed step then.
    static bool inFixedStep() { return inFixedStep_; }
    // Frames per second the application asks for; the window caps its loop to it.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    static void Reset();

private:
    friend class Engine;
    static void BeginFrame(float unscaledDelta);
    static void EnterFixedStep(float dt);
    static void LeaveFixedStep();

    static double time_, unscaledTime_;
    static float delta_, unscaledDelta_, frameDelta_, timeScale_, fixedDelta_;
    static int64_t frameCount_;
    static int targetFrameRate_;
    static bool inFixedStep_;
};

} // namespace eng
