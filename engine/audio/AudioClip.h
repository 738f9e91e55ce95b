#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

// A sound: mono samples in -1..1 at a sample rate. A clip made from a recipe renders its
// samples the first time someone asks for them, so a run that plays nothing never pays for them.
class AudioClip {
public:
    using Recipe = std::function<std::vector<float>()>;

    AudioClip(std::string name, int sampleRate, Recipe recipe);
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    // Renders on the first call.
    const std::vector<float>& Samples() const;
    bool IsRendered() const { return rendered_; }
    float Length() const;

private:
    std::string name_;
    int sampleRate_;
    Recipe recipe_;
    mutable std::vector<float> samples_;
    mutable bool rendered_ = false;
};

} // namespace eng
