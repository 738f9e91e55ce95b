// The software mix the sound device plays: voices summed, limited below full scale, resampled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/VoiceMixer.h"

namespace {
using eng::VoiceMixer;

constexpr int kRate = 8000;

VoiceMixer::Samples Tone(float level, size_t length, float hz) {
    std::vector<float> s(length);
    for (size_t i = 0; i < length; ++i)
        s[i] = level * std::sin(2 * 3.14159265f * hz * static_cast<float>(i) / static_cast<float>(kRate));
    return std::make_shared<const std::vector<float>>(std::move(s));
}

std::vector<int16_t> Render(VoiceMixer& mixer, size_t frames) {
    std::vector<int16_t> out(frames * static_cast<size_t>(mixer.channels()));
    // In device-sized blocks, as the audio thread asks for them.
    for (size_t at = 0; at < frames; at += 256)
        mixer.Render(out.data() + at * static_cast<size_t>(mixer.channels()), std::min<size_t>(256, frames - at));
    return out;
}

int Peak(const std::vector<int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}
} // namespace

TEST(VoiceMixer, HowEverManyLoudVoicesMeetNoSampleReachesFullScaleAndQuietOnesPassUntouched) {
    VoiceMixer mixer(kRate, 2);
    // Sixteen full-scale voices at full gain: eight times what 16 bits hold, summed.
    for (int i = 0; i < 16; ++i) mixer.Start(Tone(1.0f, kRate, 220.0f + 37.0f * i), kRate, 1.0f, false);
    std::vector<int16_t> loud = Render(mixer, kRate);
    EXPECT_LE(Peak(loud), static_cast<int>(VoiceMixer::kCeiling * 32767) + 1);
    EXPECT_LT(Peak(loud), 32767);
    // Still loud: the limiter turns the mix down to its ceiling, not to silence.
    EXPECT_GT(Peak(loud), 25000);

    // Once the loud voices are over and the limiter has let go, a quiet voice is heard as it is.
    std::vector<int16_t> rest = Render(mixer, kRate);
    EXPECT_EQ(Peak(rest), 0);
    mixer.Start(Tone(0.25f, kRate, 300), kRate, 1.0f, false);
    std::vector<int16_t> quiet = Render(mixer, kRate / 2);
    EXPECT_NEAR(Peak(quiet), 0.25 * 32767, 40);
    EXPECT_NEAR(mixer.limiter().gain(), 1.0f, 1e-3f);
}

TEST(VoiceMixer, PitchPlaysFasterAOneShotEndsALoopRepeatsAndAStoppedVoiceIsGone) {
    VoiceMixer mixer(kRate, 1);
    const uint64_t once = mixer.Start(Tone(0.5f, 1000, 400), kRate, 1.0f, false, 2.0f);
    const uint64_t loop = mixer.Start(Tone(0.1f, 1000, 400), kRate, 1.0f, true);
    EXPECT_TRUE(mixer.IsPlaying(once));
    // At twice the speed the 1000-sample one-shot is over within 500 frames and a little.
    Render(mixer, 520);
    EXPECT_FALSE(mixer.IsPlaying(once));
    Render(mixer, 3000);
    EXPECT_TRUE(mixer.IsPlaying(loop));
    mixer.Stop(loop);
    EXPECT_FALSE(mixer.IsPlaying(loop));
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    // Nothing to play is no voice; voice numbers are never handed out twice.
    EXPECT_EQ(mixer.Start(std::make_shared<const std::vector<float>>(), kRate, 1, false), 0u);
    EXPECT_NE(mixer.Start(Tone(0.1f, 10, 400), kRate, 1, false), once);
}

TEST(VoiceMixer, AGainChangeRampsOverTheNextBlockInsteadOfJumping) {
    VoiceMixer mixer(kRate, 1);
    const auto flat = std::make_shared<const std::vector<float>>(std::vector<float>(kRate, 0.5f));
    const uint64_t voice = mixer.Start(flat, kRate, 1.0f, true);
    std::vector<int16_t> before(64);
    mixer.Render(before.data(), before.size());
    EXPECT_NEAR(before.back(), 0.5 * 32767, 2);
    mixer.SetGain(voice, 0.0f);
    std::vector<int16_t> ramp(64);
    mixer.Render(ramp.data(), ramp.size());
    // Step by step down to silence, never more than a block's share at once.
    for (size_t i = 1; i < ramp.size(); ++i) EXPECT_LE(std::abs(ramp[i] - ramp[i - 1]), 0.5 * 32767 / 64 + 2);
    EXPECT_EQ(ramp.back(), 0);
    EXPECT_GT(ramp.front(), 16000);
}

TEST(Limiter, DucksAtOnceAtAPeakThenRecoversOverItsRelease) {
    eng::Limiter limiter(kRate, 0.5f, 0.1f);
    std::vector<float> frame = {2.0f, -1.0f};
    limiter.Process(frame.data(), 1, 2);
    // Both channels by the same gain, the louder one at the ceiling.
    EXPECT_FLOAT_EQ(frame[0], 0.5f);
    EXPECT_FLOAT_EQ(frame[1], -0.25f);
    std::vector<float> quiet(static_cast<size_t>(kRate), 0.1f);
    limiter.Process(quiet.data(), quiet.size(), 1);
    EXPECT_LT(quiet.front(), 0.05f);
    EXPECT_NEAR(quiet.back(), 0.1f, 1e-3f);
    // A broken sample is heard as silence and never poisons the gain.
    std::vector<float> broken = {std::nanf(""), 0.1f};
    limiter.Process(broken.data(), 2, 1);
    EXPECT_EQ(broken[0], 0.0f);
    EXPECT_NEAR(broken[1], 0.1f, 1e-3f);
}
