#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/Limiter.h"

namespace eng {

// The software mix the sound device plays: every voice summed in floating point at its gain,
// then through a peak limiter, then to 16-bit samples. However many loud sounds meet, no
// sample reaches full scale. Not thread-safe: the output that feeds a device guards it.
class VoiceMixer {
public:
    using Samples = std::shared_ptr<const std::vector<float>>;

    // The ceiling is about -1 dBFS; the limiter lets go within a fifth of a second.
    static constexpr float kCeiling = 0.89f;
    static constexpr float kReleaseSeconds = 0.2f;

    VoiceMixer(int deviceRate, int channels);

    // Plays mono `samples` recorded at `sampleRate` on every channel at `gain` (0..1), faster
    // and higher by `pitch` (1 as recorded). 0 for an empty clip. Voice numbers are never reused.
    uint64_t Start(Samples samples, int sampleRate, float gain, bool loop, float pitch = 1);
    // The new gain is reached over the next rendered block, so a change never clicks.
    void SetGain(uint64_t voice, float gain);
    void Stop(uint64_t voice);
    bool IsPlaying(uint64_t voice) const;
    size_t VoiceCount() const { return voices_.size(); }

    // The next `frames` frames, interleaved, `channels` samples each.
    void Render(int16_t* out, size_t frames);
    // The same mix before the conversion, for tests and meters.
    void RenderFloat(float* out, size_t frames);

    int channels() const { return channels_; }
    const Limiter& limiter() const { return limiter_; }

private:
    struct Voice {
        uint64_t id;
        Samples samples;
        double position;
        double step;
        float gain;
        float target;
        bool loop;
    };
    // Adds one voice into the mono block; false once a one-shot has played to its end.
    bool MixVoice(Voice& v, float* mono, size_t frames) const;
    static float SampleAt(const std::vector<float>& s, double position, bool loop);
    Voice* Find(uint64_t voice);

    int rate_;
    int channels_;
    std::vector<Voice> voices_;
    std::vector<float> mono_;
    std::vector<float> mix_;
    Limiter limiter_;
    uint64_t next_ = 1;
};

} // namespace eng
