#pragma once
#include <nlohmann/json_fwd.hpp>

namespace eng {

// A subsystem that takes part in the frame: physics, tweens, the pointer, the renderer.
// The engine calls its hooks at fixed places in the frame (docs/engine.md).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}
    // After the components' fixed steps: step the simulation and deliver its contacts.
    virtual void OnFixedStep(float /*dt*/) {}
    // After the timed routines, before the late updates.
    virtual void OnAnimate() {}
    // After the late updates: draw what the scene holds.
    virtual void OnRender() {}
    // Before a scene is torn down, and when the engine shuts down.
    virtual void OnSceneUnload() {}
    // Adds the sections a service reports to the state dump (`--dump-state`).
    virtual void DumpSections(nlohmann::json& /*root*/) const {}
};

} // namespace eng
