#pragma once
#include <cstddef>

namespace eng {

// A peak limiter for the final mix: no sample it lets out is louder than its ceiling. A frame
// that would pass the ceiling lowers the gain at once (both channels alike, so the picture of
// the stereo field stays); the gain then recovers towards 1 over the release time, so a loud
// moment ducks the mix briefly instead of clipping it.
class Limiter {
public:
    // `ceiling` is a linear peak within (0, 1]; the release is in seconds.
    Limiter(int sampleRate, float ceiling, float releaseSeconds);

    // Limits `frames` interleaved frames of `channels` samples in place.
    void Process(float* samples, size_t frames, int channels);

    float ceiling() const { return ceiling_; }
    // The gain applied to the last frame: 1 when nothing was limited lately.
    float gain() const { return gain_; }

private:
    float ceiling_;
    float recovery_;
    float gain_ = 1;
};

} // namespace eng
