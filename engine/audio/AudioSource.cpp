/*
 * Ties one object's sound to whether it is active: activation may start the clip and deactivation
 * stops it. Both ways of playing pass the same activity check before they reach the shared audio
 * system. Only the voice from Play is remembered, so Stop and isPlaying act on that one alone.
 */
#include "engine/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

void AudioSource::OnActivate() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDeactivate() {
    Stop();
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("An inactive sound source on \"") + gameObject()->name() + "\" cannot " + what);
    return false;
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("The sound source on \"" + gameObject()->name() + "\" has no clip to play");
        return;
    }
    if (!CanPlay("play")) return;
    // The old voice must end before its id is overwritten, or nothing here could stop it any more.
    Stop();
    voice_ = AudioSystem::Get().Start(*clip, outputAudioMixerGroup, volume, loop);
}

void AudioSource::Stop() {
    if (!voice_) return;
    AudioSystem::Get().Stop(voice_);
    voice_ = {};
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale, float pitch) {
    if (!CanPlay("play a one-shot")) return;
    // The returned voice is dropped, so deactivation cannot cut it off.
    AudioSystem::Get().Start(shot, outputAudioMixerGroup, volume * volumeScale, false, pitch);
}

bool AudioSource::isPlaying() const {
    return AudioSystem::Get().IsPlaying(voice_);
}

void AudioSource::DumpState(nlohmann::json& self) const {
    self["clip"] = clip ? clip->name() : "";
    self["mixer"] = outputAudioMixerGroup ? outputAudioMixerGroup->name() : "";
    self["volume"] = volume;
    self["loop"] = loop;
}

} // namespace eng
