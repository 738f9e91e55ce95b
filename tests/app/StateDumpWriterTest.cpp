// The live state dump an outside driver plays by: written every so many seconds of real time,
// whole each time, and the last one at the end of the run.
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/StateDumpWriter.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

class StateDumpWriterTest : public EngineFixture {
protected:
    std::filesystem::path live = dataDir() / "live.json";

    // The frame the file names now, or -1 when there is none or it is not whole JSON.
    int FrameInFile() const {
        std::ifstream in(live);
        if (!in) return -1;
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        return dump.is_discarded() ? -1 : dump.value("frame", -1);
    }
    // The frames at which the file changed over `frames` frames, each followed by AfterFrame.
    std::vector<int> Writes(app::StateDumpWriter& writer, int frames) {
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            EXPECT_TRUE(writer.AfterFrame()) << writer.error();
            const int frame = FrameInFile();
            EXPECT_GE(frame, 0) << "the file is whole after every frame";
            if (seen.empty() || seen.back() != frame) seen.push_back(frame);
        }
        return seen;
    }
};

TEST_F(StateDumpWriterTest, ALiveDumpComesEveryHalfSecondOfRealTimeEvenWhileTheGameIsFrozen) {
    app::StateDumpWriter writer(engine(), live.string(), 0.5);
    const std::vector<int> running = Writes(writer, 90);
    ASSERT_EQ(running.size(), 3u);
    EXPECT_EQ(running[1] - running[0], 30);
    EXPECT_EQ(running[2] - running[1], 30);
    // A hint that stops game time (time scale 0) stops nothing the driver sees.
    eng::Time::SetTimeScale(0);
    const std::vector<int> frozen = Writes(writer, 60);
    eng::Time::SetTimeScale(1);
    ASSERT_EQ(frozen.size(), 2u) << "the dump of the frozen game kept coming";
    EXPECT_EQ(frozen[0] - running[2], 30);
    EXPECT_EQ(frozen[1] - frozen[0], 30);
    for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << "a temporary was left: " << entry.path();
}

TEST_F(StateDumpWriterTest, WithoutAnIntervalOnlyTheLastDumpIsWrittenAndAFailedWriteSaysWhere) {
    app::StateDumpWriter once(engine(), live.string(), std::nullopt);
    Frames(1);
    EXPECT_TRUE(once.AfterFrame());
    EXPECT_FALSE(std::filesystem::exists(live));
    Frames(4);
    ASSERT_TRUE(once.WriteLast());
    EXPECT_EQ(FrameInFile(), 5);

    const std::string nowhere = (dataDir() / "missing" / "live.json").string();
    app::StateDumpWriter broken(engine(), nowhere, 0.5);
    EXPECT_FALSE(broken.AfterFrame());
    EXPECT_NE(broken.error().find("--dump-state " + nowhere + ": cannot write the state dump"), std::string::npos)
        << broken.error();
}

} // namespace
