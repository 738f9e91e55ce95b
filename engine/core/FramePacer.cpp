#include "engine/core/FramePacer.h"

#include <algorithm>

namespace eng {

double FramePacer::WaitAtFrameEnd(double now, int fps) {
    const double wait = fps > 0 ? std::max(0.0, frameStart_ + 1.0 / fps - now) : 0.0;
    // The next frame starts when the wait is meant to end; a sleep that overshoots is taken out
    // of that frame's share instead of adding up.
    frameStart_ = now + wait;
    return wait;
}

} // namespace eng
