#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

// A sound output for tests: remembers every voice started, with its clip, gain, loop and pitch, and
// keeps it playing until it is stopped or the test ends it.
class RecordingAudioOutput : public eng::AudioOutput {
public:
    struct Voice {
        uint64_t id;
        std::string clip;
        float gain;
        bool loop;
        bool playing = true;
        float pitch = 1;
    };

    // Installs itself as the running engine's output; uninstalls when destroyed.
    RecordingAudioOutput();
    ~RecordingAudioOutput() override;

    uint64_t Start(const eng::AudioClip& clip, float gain, bool loop, float pitch) override;
    void SetGain(uint64_t voice, float gain) override;
    void Stop(uint64_t voice) override;
    bool IsPlaying(uint64_t voice) const override;

    const std::vector<Voice>& voices() const { return voices_; }
    // The voices of a clip, oldest first.
    std::vector<Voice> Of(const std::string& clip) const;
    // The latest voice of a clip; a test fails when there is none.
    const Voice& Last(const std::string& clip) const;
    // A one-shot reaching its end.
    void Finish(uint64_t voice);

private:
    Voice* Find(uint64_t id);
    std::vector<Voice> voices_;
};
