// What a window run really plays, captured by SDL's disk audio driver: the menu, the tutorial
// and a battle the bot plays, heard at their volumes and never clipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/OffscreenGl.h"
#include "tests/support/RunConvoy.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class DiskAudio : public ::testing::Test {
protected:
    // The 16-bit samples the device was fed during a second of the menu.
    std::vector<int16_t> RunMenu(const std::string& name, const std::string& prefs) {
        return Run(name, prefs, "--seconds 1");
    }
    // The samples of a window run of `args` on a fresh data folder (the tutorial first).
    std::vector<int16_t> Run(const std::string& name, const std::string& prefs, const std::string& args) {
        const fs::path data = dir_ / name;
        fs::create_directories(data);
        if (!prefs.empty()) std::ofstream(data / "prefs.json") << prefs;
        const fs::path raw = dir_ / (name + ".raw");
        ConvoyRun run = RunConvoy("--data-dir '" + data.string() + "' " + args, offscreen_gl::ProcessPrefix(),
                                  "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + raw.string() + "'");
        if (run.output.find("needs a display") != std::string::npos) skipped_ = true;
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("Sound is off"), std::string::npos) << run.output;
        std::ifstream in(raw, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int16_t> samples(bytes.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | (bytes[2 * i + 1] << 8));
        return samples;
    }
    static int Peak(const std::vector<int16_t>& samples, size_t from = 0) {
        int peak = 0;
        for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        return peak;
    }
    // Samples at the very edge of what 16 bits hold: the sound of a mix that clipped.
    static size_t AtFullScale(const std::vector<int16_t>& samples) {
        return static_cast<size_t>(
            std::count_if(samples.begin(), samples.end(), [](int16_t s) { return s >= 32767 || s <= -32767; }));
    }

    TempDir dir_{"convoy-audio"};
    bool skipped_ = false;
};

TEST_F(DiskAudio, TheMenuIsHeardAtTheDefaultVolumesAndSilentWithBothStoredAtZero) {
    std::vector<int16_t> heard = RunMenu("defaults", "");
    if (skipped_) GTEST_SKIP() << "no GL window here";
    // At least half a second of 44.1 kHz stereo went to the device.
    ASSERT_GT(heard.size(), 44100u);
    EXPECT_GT(Peak(heard), 1000);

    std::vector<int16_t> silent = RunMenu("muted", R"({"Music_Key": 0, "Sounds_Key": 0})");
    // Checked before the peak, since an empty capture would also have a peak of 0 and pass as
    // silence.
    ASSERT_GT(silent.size(), 44100u);
    EXPECT_EQ(Peak(silent), 0);
}

TEST_F(DiskAudio, TheTutorialPlaysTheMenusMusicUnderTheBoardsSoundsWithoutClipping) {
    // The first taps of a new player: the chest the hint points at, then the first merge.
    const fs::path input = dir_ / "tutorial.txt";
    std::ofstream(input) << "10 down 210 355\n11 up 210 355\n82 down 90 475\n83 move 90 475\n84 move 210 475\n"
                            "85 move 210 475\n86 up 210 475\n";
    std::vector<int16_t> heard = Run("tutorial", "", "--seconds 3 --input '" + input.string() + "'");
    if (skipped_) GTEST_SKIP() << "no GL window here";
    ASSERT_GT(heard.size(), 2u * 44100);
    // Past the first second the tutorial is on screen: it is heard, not silent.
    EXPECT_GT(Peak(heard, 2 * 44100), 1000);
    EXPECT_EQ(AtFullScale(heard), 0u);
}

TEST_F(DiskAudio, ABattleTheBotPlaysIsHeardAndNeverReachesFullScale) {
    std::vector<int16_t> heard = Run("battle", "", "--autoplay --levels 1 --seconds 20");
    if (skipped_) GTEST_SKIP() << "no GL window here";
    ASSERT_GT(heard.size(), 10u * 2 * 44100);
    EXPECT_GT(Peak(heard), 3000);
    EXPECT_EQ(AtFullScale(heard), 0u);
}

} // namespace
