#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

Synth::Synth(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 44100) {}

float Synth::NoteHz(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

void Synth::Add(const Note& note) {
    notes_.push_back(note);
}

std::vector<float> Synth::Render(float length, bool loop) const {
    if (length <= 0)
        for (const Note& n : notes_) length = std::max(length, n.start + n.length + n.release);
    std::vector<float> out(static_cast<size_t>(std::max(0.0f, length) * static_cast<float>(sampleRate_)), 0.0f);
    for (size_t i = 0; i < notes_.size(); ++i) RenderNote(notes_[i], i, out, loop);
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

// Rises over the attack, falls to the sustain over the decay, and from wherever it stands when
// the note is let go, to silence over the release.
float Synth::Envelope(const Note& n, float t) {
    auto held = [&](float at) {
        if (at < n.attack) return at / n.attack;
        if (at < n.attack + n.decay) return 1 - (1 - n.sustain) * (at - n.attack) / n.decay;
        return n.sustain;
    };
    if (t < 0) return 0;
    if (t < n.length) return held(t);
    if (n.release <= 0 || t >= n.length + n.release) return 0;
    return held(n.length) * (1 - (t - n.length) / n.release);
}

float Synth::Oscillator(Wave wave, float phase, float duty, uint32_t& noise) {
    switch (wave) {
    case Wave::Sine: return std::sin(2 * std::numbers::pi_v<float> * phase);
    case Wave::Square: return phase < duty ? 1.0f : -1.0f;
    case Wave::Triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Saw: return 2 * phase - 1;
    case Wave::Noise:
        // Its own little generator: a sound is the same every time and never touches the game's.
        noise = noise * 1664525u + 1013904223u;
        return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1;
    }
    return 0;
}

void Synth::RenderNote(const Note& n, size_t index, std::vector<float>& out, bool loop) const {
    if (out.empty() || n.length <= 0) return;
    const float rate = static_cast<float>(sampleRate_);
    const float total = n.length + std::max(0.0f, n.release);
    const size_t first = static_cast<size_t>(std::max(0.0f, n.start) * rate);
    const size_t count = static_cast<size_t>(total * rate);
    const float glide = n.pitchEnd > 0 && n.pitch > 0 ? std::log(n.pitchEnd / n.pitch) / total : 0;
    // A one-pole low-pass: each sample moves this fraction of the way to the raw wave.
    const float smooth = n.lowPass > 0 ? 1 - std::exp(-2 * std::numbers::pi_v<float> * n.lowPass / rate) : 1;
    uint32_t noise = 0x9E3779B9u ^ static_cast<uint32_t>(index * 2654435761u);
    float phase = 0, filtered = 0;
    for (size_t k = 0; k < count; ++k) {
        size_t at = first + k;
        if (at >= out.size()) {
            if (!loop) break;
            at %= out.size();
        }
        const float t = static_cast<float>(k) / rate;
        const float hz = n.pitch * (glide != 0 ? std::exp(glide * t) : 1.0f);
        filtered += smooth * (Oscillator(n.wave, phase, n.duty, noise) - filtered);
        out[at] += filtered * Envelope(n, t) * n.volume;
        phase += hz / rate;
        phase -= std::floor(phase);
    }
}

} // namespace eng
