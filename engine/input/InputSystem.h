#pragma once
#include "engine/core/EngineSystem.h"

namespace eng {

// Takes the queued input into the frame at the input step, whether or not an interface exists
// to hear it. The first injected event attaches it to the running engine.
class InputSystem final : public EngineSystem {
public:
    static InputSystem& Instance();
    static void Attach();
    void OnInput() override;
};

} // namespace eng
