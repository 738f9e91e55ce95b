#pragma once
#include <string>

namespace eng {

// A mixer group that sounds play through: its volume is a parameter exposed under a name, so
// settings can set and read it by that name. The volume is a gain from 0 (silent) to 1 (full).
class AudioMixer {
public:
    AudioMixer(std::string name, std::string volumeParameter, float volume);

    const std::string& name() const { return name_; }
    const std::string& volumeParameter() const { return parameter_; }
    // False, with a warning, for a name the mixer does not expose.
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;
    // The volume as the group applies it: kept within 0..1, whatever was set.
    float Gain() const;

private:
    bool Exposes(const std::string& parameter) const;
    std::string name_;
    std::string parameter_;
    float value_;
};

} // namespace eng
