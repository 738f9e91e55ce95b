#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioClip;
class AudioMixer;
class AudioSource;
class GameObject;
} // namespace eng
class MergeableObject;
class Weapon;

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
    // The merge chime, two semitones higher for each level above the first merge's.
    void PlayMergeSound(int level = 2);
    void PlayChestSound();
    void PlayExplosionSound();
    void PlayCarLeaveSound();
    void PlayGunDeploySound();
    // A coin or a point landing on its balance; `pitch` lets a row of them climb.
    void PlayCoinSound(float pitch = 1);
    // How much faster and higher the merge chime plays for an item of `level`.
    static float MergePitch(int level);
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
    // One-shots played over the sound group's sources: a car setting off, a gun set down on the
    // base, a coin landing.
    const eng::AudioClip* _carLeaveClip = nullptr;
    const eng::AudioClip* _gunDeployClip = nullptr;
    const eng::AudioClip* _coinClip = nullptr;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

private:
    void OnItemMerged(MergeableObject* item);
    void OnCarLeft(eng::GameObject* car);
    void OnGunDeployed(Weapon* gun);
    static void Play(const eng::Ref<eng::AudioSource>& source, float pitch = 1);
    static void PlayOver(const eng::Ref<eng::AudioSource>& source, const eng::AudioClip* clip, float pitch = 1);
    // Stores both mixers' volumes.
    void Save() const;
    static void Restore(eng::AudioMixer* mixer, const std::string& key, const std::string& parameter);
    static void Store(const eng::AudioMixer* mixer, const std::string& key, const std::string& parameter);
    static void SetLevel(eng::AudioMixer* mixer, const std::string& parameter, float level);
    static void StoreLevel(const std::string& key, float level);
};
