#pragma once

namespace eng {
class AudioClip;
class AudioSource;
class Engine;
class GameObject;
} // namespace eng
class AudioManager;
class PlayerHealth;

namespace content {

// The run's two mixer groups, "Music" (volume "MusicVolume") and "Sounds" (volume
// "SoundVolume"), at the volumes data/audio.json gives.
void AddMixers(eng::Engine& engine);

// The scene's audio: an AudioManager with its one-shot sources on the sound group and `music`
// looping through the music group from the scene's start.
AudioManager* AddSceneAudio(const eng::AudioClip& music);

// A one-shot source of `clip` on the sound group, under `parent`.
eng::AudioSource* AddSoundSource(const char* name, eng::GameObject* parent, const eng::AudioClip& clip);

// A health of the player's side sounds each hit it takes and its fall.
void AddHitSounds(PlayerHealth& health);

// Every button the scene holds so far clicks when tapped.
void AddButtonClicks();

// The battle's audio: the scene's audio on the battle loop, a sting for each of the win and lose
// windows as it opens, and the clicks of its buttons. Goes after everything else of the scene.
void AddBattleAudio();

} // namespace content
