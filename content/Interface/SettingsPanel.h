#pragma once

namespace eng {
class GameObject;
}
class AudioManager;

namespace content {

// A gear in the screen's top corner that opens the settings: a slider for the music and one for
// the sounds, each showing the stored volume and setting it through `audio` as it moves.
void AddSettings(eng::GameObject* canvas, AudioManager* audio);

} // namespace content
