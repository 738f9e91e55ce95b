#include <gtest/gtest.h>

#include <cmath>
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
        return RunConvoy("--headless --seed 3 " + screen_ + " --data-dir '" + Path("data") + "' " + extra);
    }
    // The state after replaying `script` for `frames` frames, from a fresh data folder.
    nlohmann::json StateAfter(const std::string& script, int frames) const {
        std::filesystem::remove_all(dir_ / "data");
        Write("script.txt", script);
        ConvoyRun run = Run("--frames " + std::to_string(frames) + " --input '" + Path("script.txt") +
                            "' --dump-state '" + Path("state.json") + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        std::ifstream in(Path("state.json"));
        return nlohmann::json::parse(in, nullptr, false);
    }
    static nlohmann::json Named(const nlohmann::json& state, const std::string& name) {
        for (const auto& o : state.value("objects", nlohmann::json::array()))
            if (o["name"] == name) return o["position"];
        return nullptr;
    }
    static std::string Tap(int frame, const nlohmann::json& at) {
        const std::string xy = Xy(at[0].get<float>(), at[1].get<float>());
        return std::to_string(frame) + " down " + xy + "\n" + std::to_string(frame + 1) + " up " + xy + "\n";
    }
    static std::string Xy(float x, float y) { return std::to_string(x) + " " + std::to_string(y); }
    // A loop on the screen from inside the start circle of the route and back to that point.
    static std::string Loop(int frame, const nlohmann::json& path) {
        const float sx = path["start"][0], sy = path["start"][1], r = path["startRadius"];
        // Sized by the start circle, so the loop covers the same ground on any screen: up to a few
        // units short of the enemy base, within a minigun's range of it.
        const float x0 = sx, y0 = sy + r * 0.4f, radius = r * 1.3f;
        std::string out = std::to_string(frame) + " down " + Xy(x0, y0) + "\n";
        for (int i = 1; i <= 48; ++i) {
            const float a = -1.5707963f + 6.2831853f * i / 48;
            out += std::to_string(frame + i) + " move " +
                   Xy(x0 + radius * std::cos(a), y0 + radius + radius * std::sin(a)) + "\n";
        }
        return out + std::to_string(frame + 49) + " up " + Xy(x0, y0) + "\n";
    }
    // START in the menu, a loop drawn and used: the script of a level's opening, read off the
    // screens as they come.
    std::string Opening() const {
        nlohmann::json menu = StateAfter("", 3);
        std::string script = Tap(5, Named(menu, "StartButton"));
        nlohmann::json drawing = StateAfter(script, 20);
        EXPECT_EQ(drawing["battle"]["path"]["state"], "ready");
        script += Loop(20, drawing["battle"]["path"]);
        nlohmann::json drawn = StateAfter(script, 75);
        EXPECT_EQ(drawn["battle"]["path"]["result"], "correct");
        return script + Tap(80, Named(drawn, "UseRouteButton"));
    }

    void PlayOpening();
    std::string screen_;

private:
    std::filesystem::path dir_;
};

TEST_F(InputReplayTest, ALoopDrawnAndUsedOpensTheBoardAndTheGunDraggedOntoTheCarSendsItOut) {
    // The default portrait screen, and a landscape one where the play area sits between bars:
    // the dumped positions are where the pointer must land either way.
    for (std::string screen : {"", "--screen 1280x720"}) {
        SCOPED_TRACE(screen);
        screen_ = screen;
        PlayOpening();
    }
}

void InputReplayTest::PlayOpening() {
    const std::string opening = Opening();
    nlohmann::json merge = StateAfter(opening, 140);
    EXPECT_EQ(merge["battle"]["phase"], "merge");
    const nlohmann::json& slots = merge["board"]["slots"];
    ASSERT_GE(slots.size(), 2u);
    EXPECT_EQ(slots[0]["item"]["type"], "Auto");
    EXPECT_EQ(slots[1]["item"]["type"], "Weapon");
    auto at = [&](int slot) { return Xy(slots[slot]["center"][0], slots[slot]["center"][1]); };
    const std::string drag = "# the gun in slot 1 onto the car in slot 0\n"
                             "150 down " +
                             at(1) + "\n151 move " + at(1) + "\n152 move " + at(0) +
                             "  # past the drag threshold at once\n153 move " + at(0) + "\n154 up " + at(0) + "\n";
    nlohmann::json after = StateAfter(opening + drag, 200);
    EXPECT_TRUE(after["board"]["slots"][0]["item"].is_null());
    EXPECT_TRUE(after["board"]["slots"][1]["item"].is_null());
    EXPECT_EQ(after["battle"]["cars"].size(), 1u) << "a car went out";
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
// The docs' example file plays the first level from the menu to its win window: the route, the
// gun merged into the car, chest taps and merges, a contract handed in, and the guns bringing the
// enemy base down.
TEST(DocsLevel, IsPlayedThroughToTheWinWindow) {
    auto base =
        std::filesystem::temp_directory_path() / ("convoy-docs-level-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(base);
    const auto script = std::filesystem::path(CONVOY_SOURCE_DIR) / "docs" / "play-level.txt";
    auto run = RunConvoy("--headless --seed 1 --frames 2800 --input '" + script.string() + "' --data-dir '" +
                         (base / "data").string() + "' --dump-state '" + (base / "dump.json").string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(base / "dump.json");
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    // A change to the battle's rules or numbers may need another recording of the file:
    // scripts/record-level.py build/debug/convoy docs/play-level.txt
    ASSERT_EQ(state["battle"]["phase"], "won") << "docs/play-level.txt needs recording again";
    EXPECT_EQ(state["battle"]["enemyBases"][0]["health"], 0.0);
    EXPECT_FALSE(state["battle"]["cars"].empty());
    bool winWindow = false;
    for (const auto& o : state["objects"]) winWindow |= o["name"] == "WinWindow";
    EXPECT_TRUE(winWindow);
    EXPECT_EQ(state["saveRecord"]["levelIndex"], 1) << "the save moved on to the next level";
    // On the way a ready contract was tapped: its gun stands on the base.
    EXPECT_GE(state["battle"]["contracts"]["handedIn"], 1);
    EXPECT_EQ(state["battle"]["playerBase"]["guns"], nlohmann::json::array({"Minigun"}));
    std::filesystem::remove_all(base);
}

// Two runs with the same seed and the same input must end in the same state, down to the bytes
// of the dump: the update order and the one random generator are deterministic.
TEST(Determinism, SameSeedAndInputGiveTheSameState) {
    auto base =
        std::filesystem::temp_directory_path() / ("convoy-determinism-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(base);
    // The docs' example: START, a loop drawn and used, the gun merged into the car.
    std::filesystem::copy_file(std::filesystem::path(CONVOY_SOURCE_DIR) / "docs" / "play-level.txt", base / "taps.txt");
    std::string dumps[2];
    for (int i = 0; i < 2; ++i) {
        auto data = base / ("data" + std::to_string(i));
        auto dump = base / ("dump" + std::to_string(i) + ".json");
        auto run = RunConvoy("--headless --seed 11 --frames 400 --input '" + (base / "taps.txt").string() +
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
