#pragma once
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace eng {

class AudioClip;
class AudioMixer;

// Plays a clip from a scene object through a mixer group. Its own playback ends when the object
// is deactivated or destroyed; a one-shot rings out (a click on a control that changes the scene
// is still heard).
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    // The group it plays through; none plays at the source's own volume.
    AudioMixer* outputAudioMixerGroup = nullptr;
    float volume = 1;
    bool loop = false;
    // Starts the clip each time the source becomes active.
    bool playOnAwake = false;

    // Plays `clip` from its start, ending what this source played before.
    void Play();
    void Stop();
    // Plays another clip over whatever the source plays, at volume times `volumeScale` and
    // `pitch` times faster and higher than recorded.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1, float pitch = 1);
    bool isPlaying() const;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    bool CanPlay(const char* what) const;
    AudioVoice voice_;
};

} // namespace eng
