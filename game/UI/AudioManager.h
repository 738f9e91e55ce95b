#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioMixer;
class AudioSource;
} // namespace eng

// The game's two volumes, music and sounds, each the exposed parameter of a mixer group, kept in
// the preference store between runs; and the one-shot sounds that controls and events play.
class AudioManager : public eng::Component, public eng::SceneKeeper<AudioManager> {
public:
    // Preference-store keys of the two volumes.
    static const std::string SoundsKey;
    static const std::string MusicKey;
    // The mixers' exposed parameters.
    static const std::string MusicVolumeParameter;
    static const std::string SoundVolumeParameter;

    // Bound to the controls and events of the scene.
    void PlayerButtonClick();
    void PlayHitSound();
    void PlayMergeSound();
    void PlayChestSound();
    void PlayExplosionSound();
    // Sets the volume, stores it, then stores both.
    void SetMusicLevel(float musicLevel);
    void SetSoundLevel(float soundLevel);

    // Editor fields.
    eng::AudioMixer* _musicMixer = nullptr;
    eng::AudioMixer* _soundMixer = nullptr;
    eng::Ref<eng::AudioSource> _hitSource;
    eng::Ref<eng::AudioSource> _buttonClicSource;
    eng::Ref<eng::AudioSource> _mergeSource;
    eng::Ref<eng::AudioSource> _chestSource;
    eng::Ref<eng::AudioSource> _explosionSource;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

private:
    static void Play(const eng::Ref<eng::AudioSource>& source);
    // Stores both mixers' volumes.
    void Save() const;
    static void Restore(eng::AudioMixer* mixer, const std::string& key, const std::string& parameter);
    static void Store(const eng::AudioMixer* mixer, const std::string& key, const std::string& parameter);
    static void SetLevel(eng::AudioMixer* mixer, const std::string& parameter, float level);
    static void StoreLevel(const std::string& key, float level);
};
