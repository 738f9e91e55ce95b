// The bot on the real scenes, through the input queue only. Where a test needs a given result it
// ends the level itself (Win or Lose once a car is out) and watches what the bot does with it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"
#include "tests/support/RunConvoy.h"
#include "tests/support/TempDir.h"

namespace {

class AutoplayTest : public EngineFixture {
protected:
    AutoplayTest() {
        content::RegisterAll(engine());
        engine().scenes().LoadNow("Menu");
    }
    nlohmann::json Dump() {
        nlohmann::json d = nlohmann::json::object();
        engine().DumpState(d);
        return d;
    }
    // Frames with the bot at the pointer until `done` holds or `limit` frames have run.
    template <class Done>
    bool PlayUntil(app::Autoplay& bot, Done done, int limit) {
        for (int i = 0; i < limit && !bot.finished(); ++i, ++frame_) {
            bot.BeforeFrame(frame_);
            Frames(1);
            if (done()) return true;
        }
        return false;
    }
    // A car of the bot's own making on the field, after START, its route and GO!.
    bool CarOut(app::Autoplay& bot) {
        return PlayUntil(
            bot,
            [&] {
                if (frame_ % 30) return false;
                nlohmann::json b = Dump().value("battle", nlohmann::json::object());
                return b.value("phase", "") == "merge" && b.contains("tally") && b["tally"]["carsMade"] >= 1;
            },
            3000);
    }
    std::vector<nlohmann::json> ReportLines(const std::string& path) {
        std::vector<nlohmann::json> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // Two levels: the first won once the bot's car is out, the second lost; the report's lines.
    std::vector<nlohmann::json> WinThenLose(uint32_t seed) {
        eng::Random::Seed(seed);
        const std::string report = (dataDir() / "report.jsonl").string();
        app::Autoplay bot(engine(), 2);
        EXPECT_FALSE(bot.OpenReport(report));
        for (bool win : {true, false}) {
            EXPECT_TRUE(CarOut(bot)) << "seed " << seed;
            if (!GameLoopManager::Instance()) return {};
            win ? GameLoopManager::Instance()->Win() : GameLoopManager::Instance()->Lose();
            PlayUntil(
                bot, [&] { return engine().scenes().current() == "Menu" || bot.finished(); }, 600);
        }
        EXPECT_TRUE(bot.finished());
        EXPECT_EQ(bot.levelsPlayed(), 2);
        return ReportLines(report);
    }
    int frame_ = 0;
};

TEST_F(AutoplayTest, FromTheMenuTheBotDrawsARouteTakesItAndSendsACarOutOnEverySeed) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Restart();
        content::RegisterAll(engine());
        engine().scenes().LoadNow("Menu");
        frame_ = 0;
        eng::Random::Seed(seed);
        app::Autoplay bot(engine(), 1);
        ASSERT_TRUE(CarOut(bot));
        nlohmann::json b = Dump()["battle"];
        EXPECT_EQ(b["path"]["result"], "correct");
        EXPECT_TRUE(b["path"]["closed"]);
        EXPECT_FALSE(b["cars"].empty());
    }
}

// The bot's look leaves out each object's tag, layer and components, and nothing else: the
// sections and every object's name and position are those of the full dump, in the menu and on
// the battle alike.
TEST_F(AutoplayTest, TheBotsLookHoldsEverythingOfTheFullDumpButTheComponents) {
    app::Autoplay bot(engine(), 1);
    for (int stage = 0; stage < 2; ++stage) {
        SCOPED_TRACE(stage);
        if (stage == 1) {
            ASSERT_TRUE(CarOut(bot));
        }
        nlohmann::json full = Dump();
        EXPECT_EQ(full.contains("battle"), stage == 1);
        nlohmann::json look = nlohmann::json::object();
        engine().DumpState(look, eng::DumpDetail::NamesAndPositions);
        ASSERT_EQ(look["objects"].size(), full["objects"].size());
        for (size_t i = 0; i < full["objects"].size(); ++i) {
            const nlohmann::json& o = full["objects"][i];
            EXPECT_EQ(look["objects"][i], (nlohmann::json{{"name", o["name"]}, {"position", o["position"]}}));
        }
        full.erase("objects");
        look.erase("objects");
        EXPECT_GT(full.size(), 4u);
        EXPECT_EQ(look, full);
    }
}

// A fresh save: the bot plays the first-run tutorial, then the first level along its markers.
TEST_F(AutoplayTest, TheBotWinsTheFirstLevelOnEverySeedAndTheSameSeedReportsTheSameGame) {
    std::vector<nlohmann::json> firstOfSeed1;
    for (uint32_t seed : {1u, 2u, 1u}) {
        SCOPED_TRACE(seed);
        Restart();
        std::filesystem::remove_all(dataDir() / "save.dat");
        content::RegisterAll(engine());
        engine().scenes().LoadNow("Menu");
        frame_ = 0;
        eng::Random::Seed(seed);
        const std::string report = (dataDir() / "report.jsonl").string();
        app::Autoplay bot(engine(), 1);
        ASSERT_FALSE(bot.OpenReport(report));
        PlayUntil(
            bot, [] { return false; }, 60 * 300);
        ASSERT_TRUE(bot.finished());
        std::vector<nlohmann::json> lines = ReportLines(report);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["result"], "win") << lines[0].dump();
        EXPECT_GT(lines[0]["enemiesKilled"], 0);
        EXPECT_EQ(SaveManager::SaveData().levelIndex, 1) << "the win moved the save on";
        EXPECT_TRUE(SaveManager::SaveData().tutorialCompleted) << "the tutorial was played on the way";
        if (seed != 1) continue;
        if (firstOfSeed1.empty()) {
            firstOfSeed1 = lines;
        } else {
            EXPECT_EQ(lines, firstOfSeed1) << "the same seed, the same game";
        }
    }
}

TEST_F(AutoplayTest, EachResultIsReportedThenTheMenuLeadsToTheNextLevelUntilTheLevelsArePlayed) {
    std::vector<nlohmann::json> lines = WinThenLose(7);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["world"], 1);
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_EQ(lines[0]["result"], "win");
    EXPECT_GE(lines[0]["carsMade"], 1);
    EXPECT_EQ(lines[0]["moneyEarned"], 100) << "the first level's reward";
    EXPECT_EQ(lines[0]["pointsEarned"], 1);
    EXPECT_GT(lines[0]["gameSeconds"], 0.0);
    EXPECT_EQ(lines[0]["baseHealthLeft"], 500.0);
    // The win moved the save on, so the menu's START opened the second level.
    EXPECT_EQ(lines[1]["level"], 2);
    EXPECT_EQ(lines[1]["result"], "lose");
    EXPECT_EQ(SaveManager::SaveData().levelIndex, 1) << "a loss keeps the level";
    for (const char* key : {"merges", "chestsOpened", "contractsHandedIn", "enemiesKilled"})
        EXPECT_TRUE(lines[1].contains(key)) << key;
}

TEST_F(AutoplayTest, TheSameSeedPlaysTheSameGameAndReportsTheSameLines) {
    std::vector<nlohmann::json> first = WinThenLose(11);
    Restart();
    std::filesystem::remove_all(dataDir() / "save.dat");
    content::RegisterAll(engine());
    engine().scenes().LoadNow("Menu");
    frame_ = 0;
    std::vector<nlohmann::json> second = WinThenLose(11);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first, second);
}

// A returning player's first level at a person's pace: the bot wins it on every seed, no sooner
// than half a second of game time passes between two of its presses on the average, and a seed
// plays one game however often it is played.
TEST_F(AutoplayTest, AtAPersonsPaceTheBotWinsTheFirstLevelUnhurriedAndTheSameSeedReportsTheSameGame) {
    std::vector<nlohmann::json> firstOfSeed1;
    for (uint32_t seed : {1u, 2u, 3u, 1u}) {
        SCOPED_TRACE(seed);
        Restart();
        std::filesystem::remove_all(dataDir() / "save.dat");
        content::RegisterAll(engine());
        // Past the tutorial, whose chest step stops game time while the finger still moves.
        finished_tutorial::Mark();
        SaveManager::MarkContractTutorialCompleted();
        engine().scenes().LoadNow("Menu");
        frame_ = 0;
        eng::Random::Seed(seed);
        const std::string report = (dataDir() / "report.jsonl").string();
        app::Autoplay bot(engine(), 1, app::Pace::Of(app::Pace::Kind::Human));
        ASSERT_FALSE(bot.OpenReport(report));
        std::vector<double> presses;
        PlayUntil(
            bot,
            [&] {
                if (eng::Input::GetMouseButtonDown(0)) presses.push_back(eng::Time::time());
                return false;
            },
            60 * 300);
        ASSERT_TRUE(bot.finished());
        std::vector<nlohmann::json> lines = ReportLines(report);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["result"], "win") << lines[0].dump();
        EXPECT_EQ(lines[0]["pace"], "human");
        for (const char* key : {"mergeSeconds", "boardFullSeconds", "itemsWaitingMax", "chestTapsRefused"})
            EXPECT_TRUE(lines[0].contains(key)) << key;
        ASSERT_GT(presses.size(), 10u) << "the route, GO! and the board's moves";
        const double meanGap = (presses.back() - presses.front()) / static_cast<double>(presses.size() - 1);
        EXPECT_GE(meanGap, 0.5) << presses.size() << " presses";
        if (seed != 1) continue;
        if (firstOfSeed1.empty()) {
            firstOfSeed1 = lines;
        } else {
            EXPECT_EQ(lines, firstOfSeed1) << "the same seed and pace, the same game";
        }
    }
}

// The run ends by itself once the bot is done; without it a bounded run is needed.
TEST(AutoplayCommandLine, TheBotsOptionsAreCheckedBeforeTheRunStarts) {
    struct Case {
        std::string args;
        int status;
        std::string says;
    };
    TempDir dir;
    const std::string data = "--data-dir '" + (dir / "data").string() + "'";
    for (const Case& c : std::vector<Case>{
             {"--levels 2", 2, "--levels needs --autoplay"},
             {"--report r.json", 2, "--report needs --autoplay"},
             {"--autoplay --levels 0", 2, "expected a whole number of levels"},
             {"--pace human", 2, "--pace needs --autoplay"},
             {"--autoplay --pace slow", 2, "--pace 'slow': expected fast or human"},
             {"--autoplay --input x.txt", 2, "cannot be given together"},
             {"--autoplay --report /no/such/folder/r.json", 1, "cannot write the report"},
         }) {
        SCOPED_TRACE(c.args);
        ConvoyRun run = RunConvoy("--headless --frames 5 " + data + " " + c.args);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

} // namespace
