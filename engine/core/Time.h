#pragma once
#include <cstdint>

namespace eng {

// Frame time of the running engine. Game time follows the time scale (0 freezes it); real time
// does not. The engine advances it once a frame; tests may drive it through the engine's Step.
// It belongs to the engine, so a new engine starts at frame 0 with a time scale of 1.
class Time {
public:
    static double time() { return S().time; }
    static float deltaTime() { return S().delta; }
    static double unscaledTime() { return S().unscaledTime; }
    static float unscaledDeltaTime() { return S().unscaledDelta; }
    static float timeScale() { return S().timeScale; }
    static void SetTimeScale(float scale);
    // 0 before the first frame, 1 during the first frame, and so on.
    static int64_t frameCount() { return S().frameCount; }
    static float fixedDeltaTime() { return S().fixedDelta; }
    static void SetFixedDeltaTime(float dt);
    // True while fixed steps run, so deltaTime reads the fixed step then.
    static bool inFixedStep() { return S().inFixedStep; }
    // Frames per second the application asks for; the window caps its loop to it.
    static int targetFrameRate() { return S().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

private:
    friend class Engine;
    struct State {
        double time = 0, unscaledTime = 0;
        float delta = 0, unscaledDelta = 0, frameDelta = 0, timeScale = 1, fixedDelta = 1.0f / 60.0f;
        int64_t frameCount = 0;
        int targetFrameRate = -1;
        bool inFixedStep = false;
    };
    // The engine service that holds the running engine's state.
    struct Clock;
    static State& S();
    static void BeginFrame(float unscaledDelta);
    static void EnterFixedStep(float dt);
    static void LeaveFixedStep();
};

} // namespace eng
