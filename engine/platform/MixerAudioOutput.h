#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace eng {

// The sound device through SDL2_mixer: 44.1 kHz, 16-bit stereo, fed by the engine's VoiceMixer
// (every voice summed, then a peak limiter), so the mix never clips. Each clip's samples are
// copied the first time it plays and kept for the output's life.
class MixerAudioOutput : public AudioOutput {
public:
    // Opens the device SDL chooses (SDL_AUDIODRIVER picks another); the reason when it cannot.
    static std::optional<std::string> Open(std::unique_ptr<MixerAudioOutput>& out);
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    uint64_t Start(const AudioClip& clip, float gain, bool loop, float pitch) override;
    void SetGain(uint64_t voice, float gain) override;
    void Stop(uint64_t voice) override;
    bool IsPlaying(uint64_t voice) const override;

private:
    MixerAudioOutput();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
