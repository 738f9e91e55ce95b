#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/support/FinishedTutorial.h"
#include "tests/support/RunConvoy.h"
#include "tests/support/TempDir.h"

namespace {

class InputReplayTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }
    ConvoyRun Run(const std::string& extra) const {
        return RunConvoy("--headless --seed 3 " + screen_ + " --data-dir '" + Path("data") + "' " + extra);
    }
    // The state after replaying `script` for `frames` frames, from a fresh data folder.
    nlohmann::json StateAfter(const std::string& script, int frames) const {
        std::filesystem::remove_all(dir_ / "data");
        finished_tutorial::WriteSave(dir_ / "data");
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
    // On the first level: from inside the start circle over each marker of the route hint in
    // turn and back, in steps of a few pixels. Ends 49 frames after `frame` like Loop.
    static std::string Through(int frame, const nlohmann::json& path, const nlohmann::json& markers) {
        const float x0 = path["start"][0], y0 = path["start"][1].get<float>() + 0.2f * path["startRadius"].get<float>();
        std::vector<std::pair<float, float>> points{{x0, y0}};
        for (const auto& m : markers) points.emplace_back(m["screen"][0], m["screen"][1]);
        points.emplace_back(x0, y0);
        std::string out = std::to_string(frame) + " down " + Xy(x0, y0) + "\n";
        constexpr int kMoves = 48;
        for (int i = 1; i <= kMoves; ++i) {
            const float t = static_cast<float>(i) / kMoves * static_cast<float>(points.size() - 1);
            const size_t k = std::min(static_cast<size_t>(t), points.size() - 2);
            const float f = t - static_cast<float>(k);
            out += std::to_string(frame + i) + " move " +
                   Xy(points[k].first + (points[k + 1].first - points[k].first) * f,
                      points[k].second + (points[k + 1].second - points[k].second) * f) +
                   "\n";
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
        const nlohmann::json markers = drawing["tutorial"]["path"]["markers"];
        script += markers.is_array() && !markers.empty() ? Through(20, drawing["battle"]["path"], markers)
                                                         : Loop(20, drawing["battle"]["path"]);
        nlohmann::json drawn = StateAfter(script, 75);
        EXPECT_EQ(drawn["battle"]["path"]["result"], "correct");
        return script + Tap(80, Named(drawn, "UseRouteButton"));
    }

    void PlayOpening();
    std::string screen_;

private:
    TempDir dir_;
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
// The docs' example file plays a first run from a fresh data folder: the tutorial's chest and
// merge, the first level (the route through the hint's markers, the gun merged into the car,
// chest taps and merges, the car's gun bringing the enemy base down), MENU, and the second
// level's shop guide up to the first contract bought.
class DocsFirstRun : public ::testing::Test {
protected:
    DocsFirstRun() : script_(std::filesystem::path(CONVOY_SOURCE_DIR) / "docs" / "play-level.txt") {}
    // The state after `frames` frames of the script, from a fresh data folder.
    nlohmann::json StateAt(int frames) {
        std::filesystem::remove_all(base_ / "data");
        auto run = RunConvoy("--headless --seed 1 --frames " + std::to_string(frames) + " --input '" +
                             script_.string() + "' --data-dir '" + (base_ / "data").string() + "' --dump-state '" +
                             (base_ / "dump.json").string() + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        std::ifstream in(base_ / "dump.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    // The frame of the first event after the comment line that starts with `comment`.
    int FrameAfter(const std::string& comment) const {
        std::ifstream in(script_);
        bool found = false;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind(comment, 0) == 0)
                found = true;
            else if (found && !line.empty() && line[0] != '#')
                return std::stoi(line);
        }
        ADD_FAILURE() << "no '" << comment << "' in " << script_;
        return 0;
    }
    // How many comment lines of the file start with `comment`.
    int CommentsStartingWith(const std::string& comment) const {
        std::ifstream in(script_);
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.rfind(comment, 0) == 0;
        return n;
    }
    static bool Has(const nlohmann::json& state, const std::string& name) {
        for (const auto& o : state["objects"])
            if (o["name"] == name) return true;
        return false;
    }

private:
    TempDir base_;
    std::filesystem::path script_;
};

TEST_F(DocsFirstRun, IsPlayedFromTheTutorialThroughTheFirstLevelToTheFirstContract) {
    // A change to the battle's rules or numbers may need another recording of the file:
    // scripts/record-level.py build/debug/app/convoy docs/play-level.txt
    nlohmann::json tutorial = StateAt(5);
    EXPECT_EQ(tutorial["scene"], "Tutorial") << "a fresh data folder opens the tutorial";

    nlohmann::json drawing = StateAt(FrameAfter("# the route") - 1);
    ASSERT_EQ(drawing["scene"], "GameScene");
    EXPECT_TRUE(drawing["saveRecord"]["tutorialCompleted"]);
    EXPECT_FALSE(drawing["tutorial"]["path"]["markers"].empty()) << "the first level's route hint";
    EXPECT_TRUE(drawing["tutorial"]["pathHand"]["walking"]);

    nlohmann::json won = StateAt(FrameAfter("# MENU on the win window") - 1);
    ASSERT_EQ(won["battle"]["phase"], "won") << "docs/play-level.txt needs recording again";
    EXPECT_EQ(won["battle"]["path"]["result"], "correct");
    EXPECT_EQ(won["tutorial"]["path"]["refused"], 0) << "the route passed every marker";
    EXPECT_EQ(won["battle"]["enemyBases"][0]["health"], 0.0);
    EXPECT_FALSE(won["battle"]["cars"].empty());
    EXPECT_TRUE(Has(won, "WinWindow"));
    EXPECT_EQ(won["saveRecord"]["levelIndex"], 1) << "the save moved on to the next level";
    // The recording taps every contract that comes ready on the way (each tap named in the file);
    // each such tap hands its contract in.
    EXPECT_EQ(won["battle"]["contracts"]["handedIn"], CommentsStartingWith("# a tap on the ready contract"));

    nlohmann::json guide = StateAt(FrameAfter("# the first card's buy button") - 1);
    ASSERT_EQ(guide["scene"], "Menu");
    EXPECT_EQ(guide["menu"]["window"], "Shop");
    EXPECT_TRUE(guide["tutorial"]["contracts"]["isTutorialActive"]);

    nlohmann::json bought = StateAt(FrameAfter("# the first card's buy button") + 60);
    EXPECT_EQ(bought["saveRecord"]["boughtTaskNames"].size(), 1u);
    EXPECT_TRUE(bought["saveRecord"]["contractTutorialCompleted"]);
    EXPECT_TRUE(bought["tutorial"]["contracts"]["fightEnabled"]);
}

// Two runs with the same seed and the same input must end in the same state, down to the bytes
// of the dump: the update order and the one random generator are deterministic.
TEST(Determinism, SameSeedAndInputGiveTheSameState) {
    TempDir base;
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
}
} // namespace
