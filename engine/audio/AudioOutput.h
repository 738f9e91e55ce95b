#pragma once
#include <cstdint>

namespace eng {

class AudioClip;

// Where sounds are heard: the sound device in a window run. Voices are numbered by the output;
// 0 is no voice, and a finished voice's number is never reused.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts the clip at a gain of 0..1, repeating when `loop`, played `pitch` times faster (and
    // higher) than recorded; 0 when it cannot play now.
    virtual uint64_t Start(const AudioClip& clip, float gain, bool loop, float pitch) = 0;
    virtual void SetGain(uint64_t voice, float gain) = 0;
    virtual void Stop(uint64_t voice) = 0;
    virtual bool IsPlaying(uint64_t voice) const = 0;
};

} // namespace eng
