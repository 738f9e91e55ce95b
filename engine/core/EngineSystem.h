#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace eng {

// The order of the engine's systems within each of the frame's system steps, first to last. This
// is the one place it is set: a system names its row (`EngineSystem::Order`), and the frame never
// depends on which system a run happened to ask for first. Systems of one row keep the order they
// were added in. Which step runs each hook is in docs/engine.md.
enum class SystemOrder : uint8_t {
    Input,      // input: the frame's events leave the queue
    Interface,  // input: layout, then the pointer's and keys' events; render: layout again
    Pointer,    // scene unload: the press and the hovers are forgotten
    Physics,    // fixed step: the physics step, then its contacts are told
    Tweens,     // animate: tweens advance
    Navigation, // animate: agents move, after the tweens, so a tweened object's agent stands there
    Sound,      // animate: volumes reach the playing voices, those tweens set included
    Drawing,    // render: the renderer draws the scene as laid out
    Records,    // no per-frame work: clocks, tables, the run's records (the default)
};

// A subsystem that takes part in the frame: physics, tweens, the pointer, the renderer.
// The engine calls its hooks at fixed places in the frame (docs/engine.md).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Its row in the order of systems.
    virtual SystemOrder Order() const { return SystemOrder::Records; }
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
