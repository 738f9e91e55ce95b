#pragma once

namespace eng {
class AudioClip;
}

namespace content {

// The game's sounds, composed here and rendered by the engine's synthesiser the first time each
// one plays; nothing is rendered in a run that plays nothing.
struct GameSounds {
    // Loops: a calm one for the menu, the same tune driven harder for the battle.
    static const eng::AudioClip& MenuMusic();
    static const eng::AudioClip& BattleMusic();
    static const eng::AudioClip& Click();
    static const eng::AudioClip& Hit();
    static const eng::AudioClip& Merge();
    static const eng::AudioClip& ChestOpen();
    static const eng::AudioClip& CarExplode();
    static const eng::AudioClip& CarLeave();
    static const eng::AudioClip& GunDeploy();
    static const eng::AudioClip& Coin();
    static const eng::AudioClip& Win();
    static const eng::AudioClip& Lose();
    // A short coin tick while a result window counts its reward up.
    static const eng::AudioClip& Tally();
    // Two falling alarm beeps: the player's base has fallen below its warning line.
    static const eng::AudioClip& BaseWarning();
};

} // namespace content
