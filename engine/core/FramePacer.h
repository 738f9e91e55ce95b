#pragma once

namespace eng {

// Paces a loop to a frame rate, counting each frame from its start: the simulation, the drawing
// and the swap all use up the frame's share, so a frame never lasts its work plus a whole share.
// A frame that overran starts the next one at once, without trying to catch up.
class FramePacer {
public:
    // The frame that is running began at `now` (seconds on a steady clock).
    void StartFrame(double now) { frameStart_ = now; }
    // Seconds to wait at `now`, at the end of a frame, before the next one starts at `fps` frames
    // a second (none when fps <= 0). The next frame counts from the end of that wait.
    double WaitAtFrameEnd(double now, int fps);

private:
    double frameStart_ = 0;
};

} // namespace eng
