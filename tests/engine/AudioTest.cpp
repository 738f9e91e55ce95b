// Sound: the synthesiser's clips, mixer groups and sources, silent without an output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingAudioOutput.h"

namespace {
using eng::Synth;

// Samples per second. A buffer of kRate samples is one second, so kRate / 5 in the tests below
// means 0.2 s.
constexpr int kRate = 8000;

// Upward zero crossings per second: the pitch of a plain wave.
float Pitch(const std::vector<float>& s, size_t from, size_t to) {
    int crossings = 0;
    // Starts one past "from" because each step also looks at the sample before it. As an example,
    // 80 crossings in 1600 samples give 80 x 8000 / 1600 = 400.
    for (size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return static_cast<float>(crossings) * kRate / static_cast<float>(to - from);
}

// Largest absolute sample from "from" up to but not including "to"; an empty range gives 0.
float Peak(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}
} // namespace

TEST(Synth, NotesSoundAtTheirPitchAndTimeWithinTheirEnvelope) {
    Synth s(kRate);
    // The later note is added first, so the result must follow the start times and not the order
    // of adding.
    s.Add({.wave = Synth::Wave::Sine, .start = 0.5f, .length = 0.4f, .pitch = 200, .volume = 0.5f, .release = 0.1f});
    s.Add({.wave = Synth::Wave::Square, .start = 0.0f, .length = 0.2f, .pitch = 400, .volume = 0.25f, .release = 0});
    std::vector<float> out = s.Render();
    // Ends with the last release: 0.5 + 0.4 + 0.1 seconds.
    ASSERT_EQ(out.size(), static_cast<size_t>(kRate));
    // In a window of 1600 samples one crossing counts for 5 Hz, so the tolerance allows two
    // crossings too many or too few.
    EXPECT_NEAR(Pitch(out, 0, kRate / 5), 400, 10);
    EXPECT_NEAR(Peak(out, 0, kRate / 5), 0.25f, 1e-3f);
    // Silence between the two notes, then the second at its own pitch and level.
    EXPECT_EQ(Peak(out, kRate / 5 + 10, kRate / 2), 0.0f);
    // The window begins a little into the note and stops at 0.9 s, where its length ends and the
    // release begins.
    EXPECT_NEAR(Pitch(out, kRate / 2 + 100, kRate * 9 / 10), 200, 5);
    EXPECT_NEAR(Peak(out, kRate / 2, kRate * 9 / 10), 0.5f, 0.01f);
    // The last 40 samples of an 800-sample release. A straight fade from 0.5 would be down to
    // 0.025 there.
    EXPECT_LT(Peak(out, kRate - 40, kRate), 0.05f);
}

TEST(Synth, APitchGlidesAndTheMixIsKeptWithinFullScale) {
    Synth s(kRate);
    s.Add({.wave = Synth::Wave::Sine, .length = 1.0f, .pitch = 100, .pitchEnd = 400, .volume = 0.9f, .release = 0});
    // Together the two notes could reach 1.8, so the peak below passes only if the mix is limited.
    s.Add({.wave = Synth::Wave::Saw, .length = 1.0f, .pitch = 55, .volume = 0.9f, .release = 0});
    std::vector<float> out = s.Render();
    EXPECT_LE(Peak(out, 0, out.size()), 1.0f);
    // The glide is measured alone, because the saw would add crossings of its own. A straight
    // glide averages 115 Hz over the first tenth and 385 Hz over the last.
    Synth glide(kRate);
    glide.Add({.wave = Synth::Wave::Sine, .length = 1.0f, .pitch = 100, .pitchEnd = 400, .volume = 0.5f, .release = 0});
    std::vector<float> g = glide.Render();
    EXPECT_LT(Pitch(g, 0, kRate / 10), 130);
    EXPECT_GT(Pitch(g, kRate * 9 / 10, kRate), 350);
}

TEST(Synth, ALoopFoldsItsTailOntoItsStartAndNoiseIsTheSameEveryTime) {
    Synth s(kRate);
    // The noise runs from 0.9 to 1.2 s, 0.2 s past the one-second render. A loop must add that
    // tail to its start; a plain render drops it.
    s.Add({.wave = Synth::Wave::Noise, .start = 0.9f, .length = 0.3f, .volume = 0.5f, .release = 0});
    std::vector<float> looped = s.Render(1.0f, true);
    std::vector<float> cut = s.Render(1.0f, false);
    EXPECT_GT(Peak(looped, 0, kRate / 10), 0.1f);
    EXPECT_EQ(Peak(cut, 0, kRate / 10), 0.0f);
    // Compares sample by sample with a second render, so the noise has to come out the same each
    // time and rendering must not change the synth.
    EXPECT_EQ(looped, s.Render(1.0f, true));
}

TEST(AudioMixer, ExposesOnlyItsVolumeAndAppliesItWithinFullScale) {
    eng::AudioMixer mixer("Music", "MusicVolume", 0.5f);
    eng::LogCapture log;
    // A value no successful read here would give, so it shows that the failed GetFloat left its
    // output alone.
    float value = -1;
    EXPECT_FALSE(mixer.SetFloat("Volume", 0.2f));
    EXPECT_FALSE(mixer.GetFloat("Volume", value));
    EXPECT_EQ(value, -1);
    // The refused set and the refused get each log once.
    EXPECT_EQ(log.Count("exposes no parameter \"Volume\""), 2u);
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", 3.0f));
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 3.0f); // kept as set
    // Only the gain is limited to the range 0 to 1; the parameter itself keeps the 3.
    EXPECT_EQ(mixer.Gain(), 1.0f);
    mixer.SetFloat("MusicVolume", -1);
    EXPECT_EQ(mixer.Gain(), 0.0f);
}

class AudioSourceTest : public EngineFixture {
protected:
    // The samples come from a function that runs only when the clip is rendered, which lets a test
    // check whether that ever happened. It gives one second of a constant 0.1.
    eng::AudioClip clip{"Tone", kRate, [] { return std::vector<float>(kRate, 0.1f); }};
    eng::AudioSource* MakeSource(eng::AudioMixer* mixer, bool playOnAwake) {
        // The fields are set in the callback so that they are in place when the source wakes; a
        // source with playOnAwake is already playing when AddComponent returns.
        return eng::GameObject::Create("Speaker")->AddComponent<eng::AudioSource>([&](eng::AudioSource& s) {
            s.clip = &clip;
            s.outputAudioMixerGroup = mixer;
            s.volume = 0.5f;
            s.loop = true;
            s.playOnAwake = playOnAwake;
        });
    }
};

// Tries all three ways to start a sound, on waking, Play() and PlayOneShot(), while no output
// exists.
TEST_F(AudioSourceTest, WithoutAnOutputNothingPlaysAndNothingIsRendered) {
    eng::AudioSource* source = MakeSource(nullptr, true);
    source->Play();
    source->PlayOneShot(clip);
    Frames(3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(eng::AudioSystem::Get().PlayingCount(), 0u);
    EXPECT_FALSE(clip.IsRendered());
}

TEST_F(AudioSourceTest, AMixerVolumeReachesThePlayingVoiceInTheSameFrame) {
    // Must exist before the source is made, since that source starts playing at once.
    RecordingAudioOutput out;
    eng::AudioMixer& music = eng::AudioSystem::Get().AddMixer("Music", "MusicVolume", 0.8f);
    eng::AudioSource* source = MakeSource(&music, true);
    ASSERT_TRUE(source->isPlaying());
    // Source volume times mixer volume: 0.5 x 0.8 = 0.4. After the change below it is 0.5 x 0.25 =
    // 0.125.
    EXPECT_FLOAT_EQ(out.Last("Tone").gain, 0.4f);
    EXPECT_TRUE(out.Last("Tone").loop);
    music.SetFloat("MusicVolume", 0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(out.Last("Tone").gain, 0.125f);
    // A second group of the same name is refused; the first stays.
    eng::LogCapture log;
    EXPECT_EQ(&eng::AudioSystem::Get().AddMixer("Music", "Other", 1), &music);
    EXPECT_EQ(log.Count("exists already"), 1u);
}

TEST_F(AudioSourceTest, PlaybackEndsWithItsSourceButAOneShotRingsOut) {
    RecordingAudioOutput out;
    eng::AudioSource* source = MakeSource(nullptr, false);
    EXPECT_TRUE(out.voices().empty());
    source->Play();
    source->Play(); // from the start again: the first voice ends
    source->PlayOneShot(clip, 2);
    // The recorder keeps voices that have ended, so the indices stay put: 0 is the first Play(), 1
    // the second, 2 the one-shot.
    ASSERT_EQ(out.voices().size(), 3u);
    EXPECT_FALSE(out.voices()[0].playing);
    EXPECT_FLOAT_EQ(out.voices()[2].gain, 1.0f); // 0.5 x 2, within full scale
    // The source's own voice ends with its object, while the one-shot no longer depends on it and
    // plays on.
    eng::Destroy(source->gameObject());
    Frames(1);
    EXPECT_FALSE(out.voices()[1].playing);
    EXPECT_TRUE(out.voices()[2].playing);
    // Stands in for the output reaching the end of the sound. The frame after it lets the audio
    // system drop the voice from its count.
    out.Finish(out.voices()[2].id);
    Frames(1);
    EXPECT_EQ(eng::AudioSystem::Get().PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, AnInactiveSourceOrOneWithoutAClipRefusesToPlay) {
    RecordingAudioOutput out;
    eng::AudioSource* source = MakeSource(nullptr, false);
    eng::LogCapture log;
    source->gameObject()->SetActive(false);
    source->Play();
    // The clip is taken away while the object is inactive. Once it is active again, a missing clip
    // is the only reason left to refuse, so each message is logged exactly once.
    source->clip = nullptr;
    source->gameObject()->SetActive(true);
    source->Play();
    EXPECT_TRUE(out.voices().empty());
    EXPECT_EQ(log.Count("cannot play"), 1u);
    EXPECT_EQ(log.Count("has no clip"), 1u);
}
