/*
 * Keeps a list of started voices beside the output that sounds them, so that mixer changes can be
 * passed on while they play. Start records a voice with its source volume and the gain last sent.
 * Each OnAnimate then drops finished voices and sends a gain only where it has changed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

AudioSystem& AudioSystem::Get() {
    return Engine::Get().Service<AudioSystem>();
}

AudioMixer& AudioSystem::AddMixer(const std::string& name, const std::string& volumeParameter, float volume) {
    if (AudioMixer* existing = FindMixer(name)) {
        Log::Warning("A mixer \"" + name + "\" exists already; the first one stays");
        return *existing;
    }
    // A deque does not move its elements when it grows at the end, so mixer pointers held by
    // sources and voices stay valid.
    return mixers_.emplace_back(name, volumeParameter, volume);
}

AudioMixer* AudioSystem::FindMixer(std::string_view name) {
    for (AudioMixer& m : mixers_)
        if (m.name() == name) return &m;
    return nullptr;
}

void AudioSystem::SetOutput(AudioOutput* output) {
    // Voice ids belong to the output that gave them, so they are stopped there before the list is
    // cleared.
    if (output_)
        for (const Playing& p : playing_) output_->Stop(p.voice.id);
    playing_.clear();
    output_ = output;
}

float AudioSystem::GainOf(const Playing& p) const {
    // Clamp would let NaN through, so a non-finite volume becomes silence. Volume 1.5 through a
    // mixer at 0.5 gives 0.5.
    const float own = std::isfinite(p.volume) ? std::clamp(p.volume, 0.0f, 1.0f) : 0.0f;
    return own * (p.mixer ? p.mixer->Gain() : 1.0f);
}

AudioVoice AudioSystem::Start(const AudioClip& clip, const AudioMixer* mixer, float volume, bool loop, float pitch) {
    if (!output_) return {};
    Playing p{{}, mixer, volume, 0};
    p.gain = GainOf(p);
    p.voice.id = output_->Start(clip, p.gain, loop, pitch);
    if (!p.voice) return {};
    playing_.push_back(p);
    return p.voice;
}

void AudioSystem::Stop(AudioVoice voice) {
    if (!voice || !output_) return;
    output_->Stop(voice.id);
    std::erase_if(playing_, [&](const Playing& p) { return p.voice.id == voice.id; });
}

bool AudioSystem::IsPlaying(AudioVoice voice) const {
    return voice && output_ && output_->IsPlaying(voice.id);
}

void AudioSystem::OnAnimate() {
    if (!output_) return;
    std::erase_if(playing_, [&](const Playing& p) { return !output_->IsPlaying(p.voice.id); });
    for (Playing& p : playing_) {
        const float gain = GainOf(p);
        if (gain == p.gain) continue;
        p.gain = gain;
        output_->SetGain(p.voice.id, gain);
    }
}

} // namespace eng
