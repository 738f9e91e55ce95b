#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

Limiter::Limiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling_(std::clamp(ceiling, 0.01f, 1.0f)),
      // The part of the way back to full gain covered per frame: a one-pole release.
      recovery_(1.0f -
                std::exp(-1.0f / (std::max(releaseSeconds, 1e-3f) * static_cast<float>(std::max(sampleRate, 1))))) {}

void Limiter::Process(float* samples, size_t frames, int channels) {
    const size_t width = static_cast<size_t>(std::max(channels, 1));
    for (size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * width;
        float peak = 0;
        for (size_t c = 0; c < width; ++c) {
            // A broken voice's NaN would stay in the gain for good: it is heard as silence.
            if (!std::isfinite(frame[c])) frame[c] = 0;
            peak = std::max(peak, std::abs(frame[c]));
        }
        if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
        for (size_t c = 0; c < width; ++c) frame[c] = std::clamp(frame[c] * gain_, -ceiling_, ceiling_);
        gain_ += (1.0f - gain_) * recovery_;
    }
}

} // namespace eng
