#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace eng {

class AudioClip;
class AudioMixer;
class AudioOutput;

// One playing sound, as the audio system knows it; empty when nothing is heard.
struct AudioVoice {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// The engine's sound: the run's mixer groups and the voices playing through them. Without an
// output (every headless run, and a window run without a sound device) a sound started is
// nothing at all: no samples are rendered and no voice is kept.
class AudioSystem : public EngineSystem {
public:
    // The running engine's.
    static AudioSystem& Get();

    // A mixer group of this run; a second one of the same name is refused with a warning and
    // the first returned.
    AudioMixer& AddMixer(const std::string& name, const std::string& volumeParameter, float volume);
    AudioMixer* FindMixer(std::string_view name);

    // Sounds go to `output` from now on; null silences the run. Voices of the previous output end.
    void SetOutput(AudioOutput* output);
    AudioOutput* output() const { return output_; }

    // Plays `clip` at `volume` times the gain of `mixer` (when given), `pitch` times faster and
    // higher than recorded.
    AudioVoice Start(const AudioClip& clip, const AudioMixer* mixer, float volume, bool loop, float pitch = 1);
    void Stop(AudioVoice voice);
    bool IsPlaying(AudioVoice voice) const;
    size_t PlayingCount() const { return playing_.size(); }

    // Changed mixer volumes reach the voices playing through them, in the same frame.
    SystemOrder Order() const override { return SystemOrder::Sound; }
    void OnAnimate() override;

private:
    struct Playing {
        AudioVoice voice;
        const AudioMixer* mixer;
        float volume;
        float gain;
    };
    float GainOf(const Playing& p) const;

    std::deque<AudioMixer> mixers_;
    std::vector<Playing> playing_;
    AudioOutput* output_ = nullptr;
};

} // namespace eng
