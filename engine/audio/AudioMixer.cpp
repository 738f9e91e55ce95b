/*
 * Keeps one volume under one exposed name. SetFloat and GetFloat pass the name check in Exposes
 * first, while Gain reads the stored value directly.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

AudioMixer::AudioMixer(std::string name, std::string volumeParameter, float volume)
    : name_(std::move(name)), parameter_(std::move(volumeParameter)), value_(volume) {}

bool AudioMixer::Exposes(const std::string& parameter) const {
    if (parameter == parameter_) return true;
    Log::Warning("Mixer \"" + name_ + "\" exposes no parameter \"" + parameter + "\"");
    return false;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    if (!Exposes(parameter)) return false;
    // Stored unclamped: after setting 1.5, GetFloat gives 1.5 and Gain gives 1.
    value_ = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    if (!Exposes(parameter)) return false;
    value = value_;
    return true;
}

float AudioMixer::Gain() const {
    // std::clamp would let NaN through, so non-finite values become silence first.
    return std::isfinite(value_) ? std::clamp(value_, 0.0f, 1.0f) : 0.0f;
}

} // namespace eng
