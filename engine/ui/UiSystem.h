#pragma once
#include "engine/core/EngineSystem.h"

namespace eng {

// Takes the interface through the frame: lays it out and hands it the pointer at the input
// step, and lays it out again before drawing. The first canvas of a run attaches it.
class UiSystem final : public EngineSystem {
public:
    static UiSystem& Instance();
    // Adds it to the running engine (once).
    static void Attach();

    void OnInput() override;
    void OnRender() override;
    void OnSceneUnload() override;
};

} // namespace eng
