#pragma once
#include <cstddef>

#include "app/InputScript.h"

namespace app {

// Replays an input script: before each frame runs, the events written for that frame go into
// the engine's input queue, so the frame's input step sees them in the order written.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    // Call with 0 before the first frame, 1 before the second, and so on.
    void BeforeFrame(int frame);
    bool finished() const { return next_ >= script_.events().size(); }

private:
    InputScript script_;
    size_t next_ = 0;
};

} // namespace app
