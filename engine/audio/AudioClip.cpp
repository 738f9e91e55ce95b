/*
 * Holds a sound's samples, either handed in at construction or rendered by the recipe on demand.
 * Length goes through Samples, so asking for the duration renders the clip too.
 */
#include "engine/audio/AudioClip.h"

namespace eng {

AudioClip::AudioClip(std::string name, int sampleRate, Recipe recipe)
    : name_(std::move(name)), sampleRate_(sampleRate), recipe_(std::move(recipe)) {}

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)), rendered_(true) {}

const std::vector<float>& AudioClip::Samples() const {
    if (!rendered_) {
        // Without a recipe the samples stay empty, and the clip still counts as rendered.
        if (recipe_) samples_ = recipe_();
        rendered_ = true;
    }
    return samples_;
}

float AudioClip::Length() const {
    return sampleRate_ > 0 ? static_cast<float>(Samples().size()) / static_cast<float>(sampleRate_) : 0.0f;
}

} // namespace eng
