/*
 * Sums the voices into one mono block, copies it to every channel and limits the result; Render
 * then converts that to 16-bit. Each voice shares ownership of its samples and reads them at a
 * fractional position. Positions, gains and the limiter's state carry over between calls, so
 * consecutive blocks join without a break.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
float SafeGain(float gain) {
    return std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0.0f;
}
} // namespace

VoiceMixer::VoiceMixer(int deviceRate, int channels)
    : rate_(std::max(deviceRate, 1)), channels_(std::max(channels, 1)), limiter_(rate_, kCeiling, kReleaseSeconds) {}

uint64_t VoiceMixer::Start(Samples samples, int sampleRate, float gain, bool loop, float pitch) {
    if (!samples || samples->empty() || sampleRate <= 0) return 0;
    // Pitch and rate conversion become one step through the samples: a 22050 Hz clip at pitch 2 on
    // a 44100 Hz device moves 1 sample per frame.
    const double speed = std::isfinite(pitch) ? std::clamp(static_cast<double>(pitch), 0.25, 4.0) : 1.0;
    const float g = SafeGain(gain);
    // A voice starts at its gain: a ramp from silence would blunt every sound's attack.
    voices_.push_back({next_, std::move(samples), 0.0, speed * sampleRate / rate_, g, g, loop});
    return next_++;
}

VoiceMixer::Voice* VoiceMixer::Find(uint64_t voice) {
    for (Voice& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

void VoiceMixer::SetGain(uint64_t voice, float gain) {
    if (Voice* v = Find(voice)) v->target = SafeGain(gain);
}

void VoiceMixer::Stop(uint64_t voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

bool VoiceMixer::IsPlaying(uint64_t voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

// Linear between the two samples around the position; a loop reads its start after its end.
float VoiceMixer::SampleAt(const std::vector<float>& s, double position, bool loop) {
    // The position must be below the sample count, which MixVoice checks before each read.
    const size_t i = static_cast<size_t>(position);
    const float t = static_cast<float>(position - static_cast<double>(i));
    const float a = s[i];
    const float b = i + 1 < s.size() ? s[i + 1] : (loop ? s[0] : 0.0f);
    return a + (b - a) * t;
}

bool VoiceMixer::MixVoice(Voice& v, float* mono, size_t frames) const {
    const std::vector<float>& s = *v.samples;
    const double length = static_cast<double>(s.size());
    const float from = v.gain;
    // The ramp ends exactly on the target in the block's last frame: from 0.2 to 1.0 over 4 frames
    // gives 0.4, 0.6, 0.8 and 1.0.
    const float by = (v.target - v.gain) / static_cast<float>(std::max<size_t>(frames, 1));
    for (size_t f = 0; f < frames; ++f) {
        if (v.position >= length) {
            if (!v.loop) return false;
            // Keeps the fraction past the end, so the loop does not drift: 10.5 in a clip of 10
            // samples becomes 0.5.
            v.position = std::fmod(v.position, length);
        }
        mono[f] += SampleAt(s, v.position, v.loop) * (from + by * static_cast<float>(f + 1));
        v.position += v.step;
    }
    v.gain = v.target;
    return v.loop || v.position < length;
}

void VoiceMixer::RenderFloat(float* out, size_t frames) {
    mono_.assign(frames, 0.0f);
    // The predicate does the mixing itself, and a one-shot that ends in this block is still heard
    // up to its end.
    std::erase_if(voices_, [&](Voice& v) { return !MixVoice(v, mono_.data(), frames); });
    const size_t width = static_cast<size_t>(channels_);
    for (size_t f = 0; f < frames; ++f)
        for (size_t c = 0; c < width; ++c) out[f * width + c] = mono_[f];
    limiter_.Process(out, frames, channels_);
}

void VoiceMixer::Render(int16_t* out, size_t frames) {
    const size_t count = frames * static_cast<size_t>(channels_);
    mix_.resize(count);
    RenderFloat(mix_.data(), frames);
    // The limiter's ceiling of 0.89 keeps values within about 29163 either way, so the cast cannot
    // overflow.
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<int16_t>(std::lround(mix_[i] * 32767.0f));
}

} // namespace eng
