#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "tests/support/RunConvoy.h"

namespace {

class InputReplayTest : public ::testing::Test {
protected:
    InputReplayTest() {
        dir_ = std::filesystem::temp_directory_path() / ("convoy-replay-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
    }
    ~InputReplayTest() override { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }
    ConvoyRun Run(const std::string& extra) const {
        return RunConvoy("--headless --scene GameScene --seed 3 --data-dir '" + Path("data") + "' " + extra);
    }
    nlohmann::json Board(const std::string& extra) const {
        ConvoyRun run = Run(extra + " --dump-state '" + Path("state.json") + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        std::ifstream in(Path("state.json"));
        return nlohmann::json::parse(in, nullptr, false)
            .value("board", nlohmann::json{})
            .value("slots", nlohmann::json::array());
    }

private:
    std::filesystem::path dir_;
};

TEST_F(InputReplayTest, DraggingAnItemOntoAnEqualOneMergesThem) {
    // The default portrait screen, and a landscape one where the board sits between bars: the
    // dumped centres are where the pointer must land either way.
    for (std::string screen : {"", "--screen 1280x720 "}) {
        nlohmann::json before = Board(screen + "--frames 3");
        ASSERT_GE(before.size(), 3u);
        ASSERT_EQ(before[1]["item"], before[2]["item"]) << "the scene opens with two equal items side by side";
        const int level = before[2]["item"]["level"];
        auto at = [&](int slot) {
            return std::to_string(before[slot]["center"][0].get<float>()) + " " +
                   std::to_string(before[slot]["center"][1].get<float>());
        };
        Write("drag.txt", "# the item in slot 1 onto its twin in slot 2\n"
                          "5 down " +
                              at(1) +
                              "\n"
                              "6 move " +
                              at(1) +
                              "\n"
                              "7 move " +
                              at(2) +
                              "  # past the drag threshold at once\n"
                              "8 move " +
                              at(2) +
                              "\n"
                              "9 up " +
                              at(2) + "\n");
        nlohmann::json after = Board(screen + "--frames 40 --input '" + Path("drag.txt") + "'");
        ASSERT_EQ(after.size(), before.size()) << screen;
        EXPECT_TRUE(after[1]["item"].is_null()) << screen;
        EXPECT_EQ(after[2]["item"]["type"], before[2]["item"]["type"]) << screen;
        EXPECT_EQ(after[2]["item"]["level"], level + 1) << screen;
    }
}

TEST_F(InputReplayTest, MalformedLineStopsTheRunWithItsNumber) {
    Write("bad.txt", "# fine so far\n3 down 10 10\n4 jump 10 10\n");
    ConvoyRun run = Run("--frames 10 --input '" + Path("bad.txt") + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("line 3"), std::string::npos) << run.output;

    run = Run("--frames 10 --input '" + Path("missing.txt") + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("missing.txt"), std::string::npos) << run.output;
}
} // namespace

namespace {
// Two runs with the same seed and the same input must end in the same state, down to the bytes
// of the dump: the update order and the one random generator are deterministic.
TEST(Determinism, SameSeedAndInputGiveTheSameState) {
    auto base =
        std::filesystem::temp_directory_path() / ("convoy-determinism-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(base);
    // Taps on the chest (top left slot) draw random items; then one drag.
    std::ofstream(base / "taps.txt") << "5 down 90 475\n6 up 90 475\n20 down 90 475\n21 up 90 475\n"
                                        "40 down 90 475\n41 up 90 475\n60 down 210 475\n61 move 260 475\n"
                                        "62 move 330 475\n63 up 330 475\n";
    std::string dumps[2];
    for (int i = 0; i < 2; ++i) {
        auto data = base / ("data" + std::to_string(i));
        auto dump = base / ("dump" + std::to_string(i) + ".json");
        auto run =
            RunConvoy("--headless --scene GameScene --seed 11 --frames 150 --input '" + (base / "taps.txt").string() +
                      "' --data-dir '" + data.string() + "' --dump-state '" + dump.string() + "'");
        ASSERT_EQ(run.status, 0) << run.output;
        std::ifstream in(dump);
        dumps[i].assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_FALSE(dumps[0].empty());
    EXPECT_EQ(dumps[0], dumps[1]);
    std::filesystem::remove_all(base);
}
} // namespace
