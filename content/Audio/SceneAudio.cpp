/*
 * Wires up a scene's sound. Mixer groups are added first and found again by name, so each source
 * made through the shared helper looks its group up when created. AddSceneAudio builds one root
 * holding the manager and its child sources, and gameplay events later reach them through
 * AudioManager::Instance(). The battle adds stings and button clicks by scanning the engine's
 * object list, so windows and buttons created after AddBattleAudio get neither.
 */
#include "content/Audio/SceneAudio.h"

#include <string_view>

#include "content/Audio/GameSounds.h"
#include "content/Readers/MenuDesign.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "game/UI/AudioManager.h"
#include "game/UI/ButtonClickSound.h"

namespace content {

namespace {
constexpr const char* kMusicMixer = "Music";
constexpr const char* kSoundMixer = "Sounds";

// A missing group is logged and returned as null, so a source can be left with a null group;
// AddMixers has to run before any scene audio is built.
eng::AudioMixer* Mixer(const char* name) {
    eng::AudioMixer* mixer = eng::AudioSystem::Get().FindMixer(name);
    if (!mixer) eng::Log::Error(std::string("No mixer group \"") + name + "\"");
    return mixer;
}

// The clip is kept by address, so it must outlive the source; a temporary would leave the pointer
// dangling.
eng::AudioSource* Source(const char* name, eng::GameObject* parent, const eng::AudioClip& clip, const char* mixer) {
    return eng::GameObject::Create(name, parent)->AddComponent<eng::AudioSource>([&](eng::AudioSource& s) {
        s.clip = &clip;
        s.outputAudioMixerGroup = Mixer(mixer);
    });
}

// Objects are searched inactive ones included: the result windows wait closed.
eng::GameObject* FindObject(std::string_view name) {
    // The first match in list order wins, and an object already marked for destruction is passed
    // over even when its name fits.
    for (const auto& object : eng::Engine::Get().objects())
        if (object->name() == name && !object->IsDestroyPending()) return object.get();
    return nullptr;
}

// The win and lose windows play their sting when they open.
void AddResultStings() {
    const std::pair<const char*, const eng::AudioClip*> stings[] = {{"WinWindow", &GameSounds::Win()},
                                                                    {"LoseWindow", &GameSounds::Lose()}};
    for (const auto& [name, sting] : stings) {
        // A copy: clang 14 cannot capture a structured binding.
        const eng::AudioClip* clip = sting;
        eng::GameObject* window = FindObject(name);
        // A scene without one window still gets the sting of the other.
        if (!window) {
            eng::Log::Warning(std::string("The battle has no \"") + name + "\" to play its sting");
            continue;
        }
        window->AddComponent<eng::AudioSource>([&](eng::AudioSource& s) {
            s.clip = clip;
            s.outputAudioMixerGroup = Mixer(kSoundMixer);
            s.playOnAwake = true;
        });
    }
}

} // namespace

eng::AudioSource* AddSoundSource(const char* name, eng::GameObject* parent, const eng::AudioClip& clip) {
    return Source(name, parent, clip, kSoundMixer);
}

void AddHitSounds(PlayerHealth& health) {
    // The manager is looked up when the event fires, not captured here, so a hit in a scene
    // without one is silent and no old pointer is kept.
    health.OnGetDamageValue.Add(&health, [](float) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayHitSound();
    });
    health.OnDie.Add(&health, [] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayExplosionSound();
    });
}

void AddButtonClicks() {
    // Buttons that already carry the click are skipped, so a second call adds nothing twice and
    // only picks up newer buttons.
    for (const auto& object : eng::Engine::Get().objects())
        if (object->GetComponent<eng::Button>() && !object->GetComponent<ButtonClickSound>())
            object->AddComponent<ButtonClickSound>();
}

void AddMixers(eng::Engine& engine) {
    const MenuDesign& design = MenuDesign::Get();
    eng::AudioSystem& audio = engine.Service<eng::AudioSystem>();
    audio.AddMixer(kMusicMixer, AudioManager::MusicVolumeParameter, design.musicVolume);
    audio.AddMixer(kSoundMixer, AudioManager::SoundVolumeParameter, design.soundVolume);
}

// The manager comes first: it applies the stored volumes as it is created, before the music
// that starts with the scene is heard.
AudioManager* AddSceneAudio(const eng::AudioClip& music) {
    eng::GameObject* root = eng::GameObject::Create("AudioManager");
    auto* manager = root->AddComponent<AudioManager>([&](AudioManager& a) {
        a._musicMixer = Mixer(kMusicMixer);
        a._soundMixer = Mixer(kSoundMixer);
    });
    eng::AudioSource* loop = Source("Music", root, music, kMusicMixer);
    loop->loop = true;
    loop->playOnAwake = true;
    manager->_buttonClicSource = Source("ButtonClick", root, GameSounds::Click(), kSoundMixer);
    manager->_hitSource = Source("Hit", root, GameSounds::Hit(), kSoundMixer);
    manager->_mergeSource = Source("Merge", root, GameSounds::Merge(), kSoundMixer);
    manager->_chestSource = Source("ChestOpen", root, GameSounds::ChestOpen(), kSoundMixer);
    manager->_explosionSource = Source("CarExplode", root, GameSounds::CarExplode(), kSoundMixer);
    // These three are given as bare clips with no source of their own, unlike the five sounds
    // above.
    manager->_carLeaveClip = &GameSounds::CarLeave();
    manager->_gunDeployClip = &GameSounds::GunDeploy();
    manager->_coinClip = &GameSounds::Coin();
    return manager;
}

void AddBattleAudio() {
    AddSceneAudio(GameSounds::BattleMusic());
    AddResultStings();
    AddButtonClicks();
}

} // namespace content
