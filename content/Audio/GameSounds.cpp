/*
 * Builds the game's music and sound effects from synthesized notes instead of loading recordings.
 * Each recipe function fills a local Synth with notes and returns the rendered samples as floats,
 * keeping no state between runs. The public GameSounds methods pair a name with a recipe and hand
 * both to Clip, which finds or creates the matching AudioClip in one shared list. Callers
 * therefore get a reference to the same clip on each call, and that list is the only state that
 * lasts.
 */
#include "content/Audio/GameSounds.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace content {

namespace {
using eng::Synth;
using Wave = eng::Synth::Wave;
using Note = eng::Synth::Note;

// Samples per second, given both to the Synth objects that render and to the AudioClip that
// describes the result. The two must agree, or a clip would play at the wrong speed and pitch.
constexpr int kRate = 44100;

// Takes a note number counted in semitones, so adding 12 to it raises a note by an octave and
// adding 7 raises it by a fifth.
float Hz(int midi) {
    return Synth::NoteHz(midi);
}

// A minor-key road tune over Am, F, C, G, twice: a walking bass, a soft pad, a square-wave
// arpeggio and light drums. `drive` adds off-beat hats and a busier bass for the battle.
std::vector<float> RoadTune(float bpm, bool drive) {
    // Notes are added with designated initializers, so fields left out keep the defaults of
    // Synth::Note, and those written must stay in the order the struct declares them.
    Synth s(kRate);
    // Seconds per beat, from which the musical spacing below is derived: 0.6 at 100 bpm, about
    // 0.469 at 128. The tempo must be above zero.
    const float beat = 60.0f / bpm;
    // Each row lists root, third and fifth from low to high. The bass relies on the root coming
    // first, and the arpeggio on the rising order.
    const std::array<std::array<int, 3>, 4> chords{{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}};
    constexpr int kBars = 8;
    for (int bar = 0; bar < kBars; ++bar) {
        const auto& chord = chords[static_cast<size_t>(bar % 4)];
        const float at = static_cast<float>(bar) * 4 * beat;
        // The pad holds all three chord notes for the bar. Length plus release comes to exactly
        // four beats, so the slow chords meet at the bar line without piling up.
        for (int v = 0; v < 3; ++v)
            s.Add({.wave = Wave::Triangle,
                   .start = at,
                   .length = 4 * beat - 0.05f,
                   .pitch = Hz(chord[static_cast<size_t>(v)]),
                   .volume = 0.045f,
                   .attack = 0.3f,
                   .decay = 0.5f,
                   .sustain = 0.7f,
                   .release = 0.05f});
        // Two octaves below the chord root, so the first chord's 57 gives a bass on 33.
        const int root = chord[0] - 24;
        const int steps = drive ? 8 : 4;
        for (int i = 0; i < steps; ++i) {
            const float t = at + static_cast<float>(i) * 4 * beat / static_cast<float>(steps);
            // The fourth step of each group of four moves up a fifth, and with drive the odd steps
            // also jump an octave. Offsets from the root are 0, 0, 0, 7 when calm and 0, 12, 0,
            // 19, played twice per bar, when driven.
            const int note = root + ((i % 4 == 3) ? 7 : 0) + ((i % 2) == 1 && drive ? 12 : 0);
            s.Add({.wave = Wave::Triangle,
                   .start = t,
                   .length = 4 * beat / static_cast<float>(steps) * 0.8f,
                   .pitch = Hz(note),
                   .volume = 0.24f,
                   .decay = 0.1f,
                   .sustain = 0.6f,
                   .release = 0.04f});
        }
        // The arpeggio climbs the chord an octave up, one note per eighth.
        for (int i = 0; i < 8; ++i) {
            // The index wraps after three notes, and the last two eighths go up one more octave to
            // finish the bar on a peak. Over 57, 60, 64 this gives 69, 72, 76, 69, 72, 76, 81, 84.
            const int note = chord[static_cast<size_t>(i % 3)] + 12 + (i >= 6 ? 12 : 0);
            s.Add({.wave = Wave::Square,
                   .start = at + static_cast<float>(i) * beat / 2,
                   .length = beat * 0.3f,
                   .pitch = Hz(note),
                   .volume = 0.05f,
                   .decay = 0.08f,
                   .sustain = 0.4f,
                   .release = 0.08f,
                   .lowPass = 2500,
                   .duty = 0.25f});
        }
        for (int b = 0; b < 4; ++b) {
            const float t = at + static_cast<float>(b) * beat;
            // The kick, a sine dropping quickly from 130 to 40, falls on the first and third
            // beats, or on all four with drive.
            if (b % 2 == 0 || drive)
                s.Add({.wave = Wave::Sine,
                       .start = t,
                       .length = 0.09f,
                       .pitch = 130,
                       .pitchEnd = 40,
                       .volume = 0.4f,
                       .attack = 0.002f,
                       .decay = 0.08f,
                       .sustain = 0.3f,
                       .release = 0.08f});
            // The noise tick sits half a beat after each beat in both versions; drive only makes
            // it louder.
            s.Add({.wave = Wave::Noise,
                   .start = t + beat / 2,
                   .length = 0.02f,
                   .volume = drive ? 0.07f : 0.045f,
                   .attack = 0.001f,
                   .decay = 0.02f,
                   .sustain = 0.2f,
                   .release = 0.03f});
        }
    }
    // The length is passed explicitly so the tune spans exactly eight bars: 19.2 seconds at 100
    // bpm, 15 at 128. The one-shot effects below call Render without arguments.
    return s.Render(static_cast<float>(kBars) * 4 * beat, true);
}

// One very short square tone that falls in pitch while it sounds; length and release together are
// only 40 ms.
std::vector<float> ClickSound() {
    Synth s(kRate);
    s.Add({.wave = Wave::Square,
           .length = 0.02f,
           .pitch = 1800,
           .pitchEnd = 1100,
           .volume = 0.22f,
           .attack = 0.001f,
           .decay = 0.015f,
           .sustain = 0.5f,
           .release = 0.02f,
           .lowPass = 6000});
    return s.Render();
}

// Two layers starting together: a noise burst for the crack of the impact and a falling sine for
// its weight.
std::vector<float> HitSound() {
    Synth s(kRate);
    s.Add({.wave = Wave::Noise,
           .length = 0.05f,
           .volume = 0.45f,
           .attack = 0.001f,
           .decay = 0.04f,
           .sustain = 0.4f,
           .release = 0.08f,
           .lowPass = 2500});
    s.Add({.wave = Wave::Sine,
           .length = 0.07f,
           .pitch = 220,
           .pitchEnd = 60,
           .volume = 0.5f,
           .attack = 0.001f,
           .decay = 0.05f,
           .sustain = 0.5f,
           .release = 0.06f});
    return s.Render();
}

// Three rising bell notes: the item has gone up a level.
std::vector<float> MergeSound() {
    Synth s(kRate);
    const int notes[] = {84, 88, 91};
    for (int i = 0; i < 3; ++i) {
        // Notes start 60 ms apart but last 70 ms before a long release, so they ring into one
        // another.
        const float at = 0.06f * static_cast<float>(i);
        s.Add({.wave = Wave::Sine,
               .start = at,
               .length = 0.07f,
               .pitch = Hz(notes[i]),
               .volume = 0.28f,
               .attack = 0.002f,
               .decay = 0.06f,
               .sustain = 0.5f,
               .release = 0.18f});
        // A quiet, shorter partial one octave above each note adds the bell's bright edge.
        s.Add({.wave = Wave::Triangle,
               .start = at,
               .length = 0.05f,
               .pitch = Hz(notes[i] + 12),
               .volume = 0.06f,
               .attack = 0.002f,
               .decay = 0.04f,
               .sustain = 0.3f,
               .release = 0.1f});
    }
    return s.Render();
}

// A lid's swish, then a little sparkle climbing out.
std::vector<float> ChestOpenSound() {
    Synth s(kRate);
    s.Add({.wave = Wave::Noise,
           .length = 0.12f,
           .volume = 0.25f,
           .attack = 0.04f,
           .decay = 0.05f,
           .sustain = 0.6f,
           .release = 0.08f,
           .lowPass = 1800});
    const int notes[] = {79, 83, 86, 91};
    // The first note enters at 0.1 s, while the 0.12 s swish is still sounding, so the two parts
    // join without a gap. The rest follow every 50 ms.
    for (int i = 0; i < 4; ++i)
        s.Add({.wave = Wave::Square,
               .start = 0.1f + 0.05f * static_cast<float>(i),
               .length = 0.05f,
               .pitch = Hz(notes[i]),
               .volume = 0.12f,
               .decay = 0.04f,
               .sustain = 0.5f,
               .release = 0.12f,
               .lowPass = 5000});
    return s.Render();
}

// Three layers: a loud noise blast, a sine plunging from 110 to 28 beneath it, and a duller rumble
// that starts 50 ms later and outlasts both, ending at 1.15 s against 1.0 s for the blast.
std::vector<float> CarExplodeSound() {
    Synth s(kRate);
    s.Add({.wave = Wave::Noise,
           .length = 0.2f,
           .volume = 0.75f,
           .attack = 0.002f,
           .decay = 0.15f,
           .sustain = 0.6f,
           .release = 0.8f,
           .lowPass = 900});
    s.Add({.wave = Wave::Sine,
           .length = 0.25f,
           .pitch = 110,
           .pitchEnd = 28,
           .volume = 0.6f,
           .attack = 0.002f,
           .decay = 0.2f,
           .sustain = 0.5f,
           .release = 0.5f});
    s.Add({.wave = Wave::Noise,
           .start = 0.05f,
           .length = 0.5f,
           .volume = 0.5f,
           .attack = 0.05f,
           .decay = 0.3f,
           .sustain = 0.4f,
           .release = 0.6f,
           .lowPass = 250});
    return s.Render();
}

// A rising major arpeggio whose last note is held.
std::vector<float> WinSound() {
    Synth s(kRate);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        s.Add({.wave = Wave::Square,
               .start = 0.12f * static_cast<float>(i),
               .length = i == 3 ? 0.5f : 0.1f,
               .pitch = Hz(notes[i]),
               .volume = 0.14f,
               .decay = 0.08f,
               .sustain = 0.7f,
               .release = 0.2f,
               .lowPass = 4000});
    // The bass start of 0.36 is the start of the fourth note, 3 * 0.12, and both last 0.5 s.
    // Changing the note spacing means changing this too.
    s.Add({.wave = Wave::Triangle,
           .start = 0.36f,
           .length = 0.5f,
           .pitch = Hz(48),
           .volume = 0.3f,
           .decay = 0.2f,
           .sustain = 0.7f,
           .release = 0.3f});
    return s.Render();
}

// Three falling notes, the mirror of the win tune. The last is held and sags three semitones, from
// 60 to 57, while the earlier ones get no slide target.
std::vector<float> LoseSound() {
    Synth s(kRate);
    const int notes[] = {67, 64, 60};
    for (int i = 0; i < 3; ++i) {
        const bool last = i == 2;
        s.Add({.wave = Wave::Saw,
               .start = 0.25f * static_cast<float>(i),
               .length = last ? 0.6f : 0.2f,
               .pitch = Hz(notes[i]),
               .pitchEnd = last ? Hz(notes[i] - 3) : 0,
               .volume = 0.16f,
               .decay = 0.1f,
               .sustain = 0.7f,
               .release = 0.25f,
               .lowPass = 1500});
    }
    return s.Render();
}

// A single high blip of 70 ms including its release, short enough to be repeated quickly.
std::vector<float> TallySound() {
    Synth s(kRate);
    s.Add({.wave = Wave::Square,
           .length = 0.03f,
           .pitch = Hz(96),
           .volume = 0.1f,
           .attack = 0.001f,
           .decay = 0.03f,
           .sustain = 0.3f,
           .release = 0.04f,
           .lowPass = 5000,
           .duty = 0.25f});
    return s.Render();
}

std::vector<float> BaseWarningSound() {
    Synth s(kRate);
    // Two identical beeps, each sliding down five semitones. Length plus release is 0.21 s against
    // a spacing of 0.22 s, which leaves a brief gap so they are heard as two.
    for (int i = 0; i < 2; ++i)
        s.Add({.wave = Wave::Square,
               .start = 0.22f * static_cast<float>(i),
               .length = 0.16f,
               .pitch = Hz(81),
               .pitchEnd = Hz(76),
               .volume = 0.16f,
               .attack = 0.005f,
               .decay = 0.05f,
               .sustain = 0.8f,
               .release = 0.05f,
               .lowPass = 3000,
               .duty = 0.5f});
    return s.Render();
}

// An engine revving up and away: a rising buzz under a puff of exhaust.
std::vector<float> CarLeaveSound() {
    Synth s(kRate);
    s.Add({.wave = Wave::Saw,
           .length = 0.32f,
           .pitch = 70,
           .pitchEnd = 190,
           .volume = 0.18f,
           .attack = 0.01f,
           .decay = 0.1f,
           .sustain = 0.8f,
           .release = 0.15f,
           .lowPass = 900});
    // The exhaust starts with the engine but fades by 0.27 s, leaving the buzz alone until 0.47 s.
    s.Add({.wave = Wave::Noise,
           .length = 0.12f,
           .volume = 0.16f,
           .attack = 0.005f,
           .decay = 0.08f,
           .sustain = 0.4f,
           .release = 0.15f,
           .lowPass = 1200});
    return s.Render();
}

// A heavy piece set down and locked: a low thud, then two clicks of the mount.
std::vector<float> GunDeploySound() {
    Synth s(kRate);
    s.Add({.wave = Wave::Sine,
           .length = 0.08f,
           .pitch = 160,
           .pitchEnd = 55,
           .volume = 0.45f,
           .attack = 0.002f,
           .decay = 0.07f,
           .sustain = 0.4f,
           .release = 0.1f});
    // The clicks come at 0.1 s and 0.17 s, over the tail of the thud, which fades out at 0.18 s.
    for (int i = 0; i < 2; ++i)
        s.Add({.wave = Wave::Square,
               .start = 0.1f + 0.07f * static_cast<float>(i),
               .length = 0.015f,
               .pitch = 2200,
               .volume = 0.1f,
               .attack = 0.001f,
               .decay = 0.01f,
               .sustain = 0.3f,
               .release = 0.02f,
               .lowPass = 5000});
    return s.Render();
}

// A bright little coin: two high notes a fourth apart.
std::vector<float> CoinSound() {
    Synth s(kRate);
    const int notes[] = {88, 93};
    // The second note starts 45 ms in, over the release of the first, and is held longer so the
    // sound settles on the higher pitch.
    for (int i = 0; i < 2; ++i)
        s.Add({.wave = Wave::Square,
               .start = 0.045f * static_cast<float>(i),
               .length = i == 0 ? 0.04f : 0.09f,
               .pitch = Hz(notes[i]),
               .volume = 0.07f,
               .attack = 0.001f,
               .decay = 0.04f,
               .sustain = 0.5f,
               .release = 0.12f,
               .lowPass = 7000,
               .duty = 0.3f});
    return s.Render();
}

// Looks a clip up by name and creates it on the first request. The name alone is the key: reusing
// one with another recipe would return the earlier clip. The list has no lock, so calls from
// different threads must not overlap.
const eng::AudioClip& Clip(const char* name, std::vector<float> (*recipe)()) {
    // Made once per process; a recipe runs only when its clip is first heard.
    static std::vector<std::unique_ptr<eng::AudioClip>> clips;
    // A linear search is enough for a list this short.
    for (const auto& c : clips)
        if (c->name() == name) return *c;
    // Clips are held through unique_ptr so that their addresses stay put when the vector grows;
    // references handed out earlier remain valid. The recipe is passed on here, not called.
    return *clips.emplace_back(std::make_unique<eng::AudioClip>(name, kRate, recipe));
}
} // namespace

const eng::AudioClip& GameSounds::MenuMusic() {
    // RoadTune needs arguments, so a lambda supplies them. It must capture nothing, since only
    // then does it convert to the plain function pointer Clip takes.
    return Clip("MenuMusic", [] { return RoadTune(100, false); });
}
const eng::AudioClip& GameSounds::BattleMusic() {
    // The same tune as the menu, faster and with drive on, under its own name so the two are kept
    // as separate clips.
    return Clip("BattleMusic", [] { return RoadTune(128, true); });
}
const eng::AudioClip& GameSounds::Click() {
    return Clip("Click", ClickSound);
}
const eng::AudioClip& GameSounds::Hit() {
    return Clip("Hit", HitSound);
}
const eng::AudioClip& GameSounds::Merge() {
    return Clip("Merge", MergeSound);
}
const eng::AudioClip& GameSounds::ChestOpen() {
    return Clip("ChestOpen", ChestOpenSound);
}
const eng::AudioClip& GameSounds::CarExplode() {
    return Clip("CarExplode", CarExplodeSound);
}
const eng::AudioClip& GameSounds::CarLeave() {
    return Clip("CarLeave", CarLeaveSound);
}
const eng::AudioClip& GameSounds::GunDeploy() {
    return Clip("GunDeploy", GunDeploySound);
}
const eng::AudioClip& GameSounds::Coin() {
    return Clip("Coin", CoinSound);
}
const eng::AudioClip& GameSounds::Win() {
    return Clip("Win", WinSound);
}
const eng::AudioClip& GameSounds::Lose() {
    return Clip("Lose", LoseSound);
}
const eng::AudioClip& GameSounds::Tally() {
    return Clip("Tally", TallySound);
}
const eng::AudioClip& GameSounds::BaseWarning() {
    return Clip("BaseWarning", BaseWarningSound);
}

} // namespace content
