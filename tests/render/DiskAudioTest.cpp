// What a window run of the menu really plays, captured by SDL's disk audio driver.
#include <gtest/gtest.h>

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

// Runs the game as its own process with SDL writing the sound to a file, then measures the loudest
// sample in that file. Each run has its own data folder and raw file under dir_, so stored volumes
// do not leak from one run to the next.
class DiskAudio : public ::testing::Test {
protected:
    // The 16-bit samples the device was fed during a second of the menu.
    std::vector<int16_t> RunMenu(const std::string& name, const std::string& prefs) {
        const fs::path data = dir_ / name;
        fs::create_directories(data);
        // With empty prefs no file is written and the game starts on its default volumes.
        if (!prefs.empty()) std::ofstream(data / "prefs.json") << prefs;
        const fs::path raw = dir_ / (name + ".raw");
        ConvoyRun run = RunConvoy("--data-dir '" + data.string() + "' --seconds 1", offscreen_gl::ProcessPrefix(),
                                  "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + raw.string() + "'");
        if (run.output.find("needs a display") != std::string::npos) skipped_ = true;
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("Sound is off"), std::string::npos) << run.output;
        std::ifstream in(raw, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Two bytes make a sample; an odd last byte is dropped.
        std::vector<int16_t> samples(bytes.size() / 2);
        // The low byte comes first: 0x34, 0x12 gives 0x1234. The cast to uint8_t keeps a low byte
        // such as 0xFF from being sign-extended over the high one.
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | (bytes[2 * i + 1] << 8));
        return samples;
    }
    // Works in int because 32768, the size of the lowest sample, does not fit in int16_t. An empty
    // list gives 0.
    static int Peak(const std::vector<int16_t>& samples) {
        int peak = 0;
        for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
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

} // namespace
