#include "game/UI/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/Gameplay/Cars/PlayerBase.h"
#include "game/Gameplay/Guns/PlayerBaseGunSpawner.h"
#include "game/Merge/MergeItemData.h"
#include "game/Merge/MergeableObject.h"

const std::string AudioManager::SoundsKey = "Sounds_Key";
const std::string AudioManager::MusicKey = "Music_Key";
const std::string AudioManager::MusicVolumeParameter = "MusicVolume";
const std::string AudioManager::SoundVolumeParameter = "SoundVolume";

// The stored volumes are applied at creation, before the scene's first frame, so music that starts
// with the scene is never heard at another volume first. A key never stored leaves the mixer at
// its own volume.
void AudioManager::OnCreate() {
    RegisterKeeper(this);
    Restore(_musicMixer, MusicKey, MusicVolumeParameter);
    Restore(_soundMixer, SoundsKey, SoundVolumeParameter);
}

// Every merge on the board chimes at its level's pitch; a car setting off and a gun deployed
// on the base have their own sounds.
void AudioManager::OnActivate() {
    ListenWhileActive(MergeableObject::OnMerged, &AudioManager::OnItemMerged);
    ListenWhileActive(PlayerBase::OnCarLeft, &AudioManager::OnCarLeft);
    ListenWhileActive(PlayerBaseGunSpawner::OnGunDeployed, &AudioManager::OnGunDeployed);
}

void AudioManager::OnDeactivate() {
    Save();
}

void AudioManager::OnItemMerged(MergeableObject* item) {
    const MergeItemData* data = item ? item->ItemData() : nullptr;
    PlayMergeSound(data ? data->level : 2);
}

void AudioManager::OnCarLeft(eng::GameObject*) {
    PlayCarLeaveSound();
}

void AudioManager::OnGunDeployed(Weapon*) {
    PlayGunDeploySound();
}

void AudioManager::OnDestroyed() {
    Save();
}

void AudioManager::PlayerButtonClick() {
    Play(_buttonClicSource);
}

void AudioManager::PlayHitSound() {
    Play(_hitSource);
}

float AudioManager::MergePitch(int level) {
    constexpr float kSemitonesPerLevel = 2;
    constexpr int kHighestStep = 12;
    const int steps = std::clamp(level - 2, 0, kHighestStep);
    return std::pow(2.0f, kSemitonesPerLevel * static_cast<float>(steps) / 12.0f);
}

void AudioManager::PlayMergeSound(int level) {
    Play(_mergeSource, MergePitch(level));
}

void AudioManager::PlayChestSound() {
    Play(_chestSource);
}

void AudioManager::PlayExplosionSound() {
    Play(_explosionSource);
}

void AudioManager::PlayCarLeaveSound() {
    PlayOver(_hitSource, _carLeaveClip);
}

void AudioManager::PlayGunDeploySound() {
    PlayOver(_hitSource, _gunDeployClip);
}

void AudioManager::PlayCoinSound(float pitch) {
    PlayOver(_mergeSource, _coinClip, pitch);
}

void AudioManager::Play(const eng::Ref<eng::AudioSource>& source, float pitch) {
    if (source && source->clip) source->PlayOneShot(*source->clip, 1, pitch);
}

void AudioManager::PlayOver(const eng::Ref<eng::AudioSource>& source, const eng::AudioClip* clip, float pitch) {
    if (source && clip) source->PlayOneShot(*clip, 1, pitch);
}

void AudioManager::SetMusicLevel(float musicLevel) {
    SetLevel(_musicMixer, MusicVolumeParameter, musicLevel);
    StoreLevel(MusicKey, musicLevel);
    Save();
}

void AudioManager::SetSoundLevel(float soundLevel) {
    SetLevel(_soundMixer, SoundVolumeParameter, soundLevel);
    StoreLevel(SoundsKey, soundLevel);
    Save();
}

void AudioManager::SetLevel(eng::AudioMixer* mixer, const std::string& parameter, float level) {
    if (mixer)
        mixer->SetFloat(parameter, level);
    else
        eng::Log::Warning("AudioManager has no mixer for \"" + parameter + "\"");
}

void AudioManager::Save() const {
    Store(_musicMixer, MusicKey, MusicVolumeParameter);
    Store(_soundMixer, SoundsKey, SoundVolumeParameter);
}

// A stored value that is no number is reported and leaves the mixer as it is.
void AudioManager::Restore(eng::AudioMixer* mixer, const std::string& key, const std::string& parameter) {
    if (!mixer || !eng::Prefs::HasKey(key)) return;
    const float stored = eng::Prefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (std::isfinite(stored))
        mixer->SetFloat(parameter, stored);
    else
        eng::Log::Warning("The stored volume \"" + key + "\" is no number; the mixer keeps its own");
}

void AudioManager::Store(const eng::AudioMixer* mixer, const std::string& key, const std::string& parameter) {
    float value = 0;
    if (mixer && mixer->GetFloat(parameter, value)) StoreLevel(key, value);
}

// Every store writes the whole preference file: a value it holds already is not written again,
// so a dragged slider stores each new value once.
void AudioManager::StoreLevel(const std::string& key, float level) {
    if (eng::Prefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN()) != level) eng::Prefs::SetFloat(key, level);
}

void AudioManager::DumpState(nlohmann::json& self) const {
    float music = 0, sound = 0;
    if (_musicMixer) _musicMixer->GetFloat(MusicVolumeParameter, music);
    if (_soundMixer) _soundMixer->GetFloat(SoundVolumeParameter, sound);
    self["musicVolume"] = music;
    self["soundVolume"] = sound;
}
