#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// A small synthesiser for sounds made in code: notes of plain waves, each with an envelope, a
// pitch glide and an optional low-pass, mixed into one mono clip.
class Synth {
public:
    enum class Wave { Sine, Square, Triangle, Saw, Noise };

    struct Note {
        Wave wave = Wave::Sine;
        // Seconds from the start of the clip.
        float start = 0;
        // Seconds the note is held; its release follows.
        float length = 0.1f;
        // Hz at the start, and at the end of the release (0 keeps the pitch).
        float pitch = 440;
        float pitchEnd = 0;
        float volume = 0.3f;
        float attack = 0.005f;
        float decay = 0.05f;
        // Level held after the decay, as a fraction of the peak.
        float sustain = 1;
        float release = 0.05f;
        // Cut-off in Hz of a gentle low-pass; 0 for none.
        float lowPass = 0;
        // The high part of a square wave's cycle.
        float duty = 0.5f;
    };

    explicit Synth(int sampleRate = 44100);

    // The pitch of a MIDI note number (69 is A at 440 Hz).
    static float NoteHz(int midiNote);

    void Add(const Note& note);
    // The notes mixed over `length` seconds (to the end of the last note when 0), kept within
    // -1..1. A loop folds what rings past its end back onto its start, so it repeats seamlessly.
    std::vector<float> Render(float length = 0, bool loop = false) const;

    int sampleRate() const { return sampleRate_; }

private:
    void RenderNote(const Note& note, size_t index, std::vector<float>& out, bool loop) const;
    static float Envelope(const Note& note, float t);
    static float Oscillator(Wave wave, float phase, float duty, uint32_t& noise);

    int sampleRate_;
    std::vector<Note> notes_;
};

} // namespace eng
