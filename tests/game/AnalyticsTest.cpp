/*
 * Follows an analytics event from the Key and Param builder to a log line and a JSON line in
 * analytics.jsonl, and checks how the services are started. Events sent before
 * AnalyticsServiceActivator::Activate are held and written, in order, once it runs. The file tests
 * put something at the file's name before activating, because that is what the service must cope
 * with. The last two tests cover the [Analytics] object, which reports activations to whichever
 * social service AnalyticsServices holds.
 */
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/AppFocus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Analytics/Analytics.h"
#include "game/Analytics/AnalyticsInitializer.h"
#include "game/Analytics/AnalyticsServiceActivator.h"
#include "game/Analytics/AnalyticsServices.h"
#include "game/Analytics/LocalAnalyticsService.h"
#include "game/Analytics/LocalSocialService.h"
#include "game/Analytics/SocialAnalytics.h"
#include "tests/game/ProgressFixture.h"

using namespace Verdane::Analytics;
using Helpers::AnalyticsInitializer;
using Helpers::AnalyticsServiceActivator;

namespace {
using AnalyticsLayer = ProgressFixture;

// A social service that never manages to initialise.
class BrokenSocial : public SocialService {
public:
    // Init calls onDone straight away although this stays false, so a caller that takes the
    // callback as success reaches ActivateApp and fails the test.
    bool IsInitialized() const override { return false; }
    void Init(std::function<void()> onDone) override { onDone(); }
    void ActivateApp() override { ADD_FAILURE() << "activation without initialisation"; }
};
} // namespace

TEST_F(AnalyticsLayer, AnEventIsSentAsCompactJsonAndLogged) {
    eng::LogCapture log;
    AnalyticsServiceActivator::Activate("");
    auto builder = Analytics::Key("level_progress");
    // Giving a name a second time replaces its value, so "again" takes the place of "None" and the
    // object keeps two entries.
    builder.Param("1_3_True", "None").Param("b/c", "x").Param("1_3_True", "again");
    EXPECT_EQ(builder.ParametersJson(), R"({"1_3_True":"again","b/c":"x"})");
    Analytics::Key("level_progress").Param("1_3_True", "None").Send();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                             R"(<color=green>[Analytics] >> level_progress : {"1_3_True":"None"}</color>)"));
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "level_progress");
    // nlohmann::json turns a list of pairs that each begin with a string into an object, so this
    // compares with {"1_3_True":"None"} and not with an array.
    EXPECT_EQ(lines[0]["params"], nlohmann::json({{"1_3_True", "None"}}));
    // The time differs on each run, so only its length is compared: 24 characters, as in the
    // sample.
    EXPECT_EQ(lines[0]["time"].get<std::string>().size(), std::string("2000-01-01T00:00:00.000Z").size());
}

// Nothing reaches the file before activation, and the order of sending is the order of the lines.
TEST_F(AnalyticsLayer, EventsBeforeActivationWaitAndAreWrittenOnActivation) {
    Analytics::Key("first").Send();
    Analytics::Key("second").Param("a", "1").Send();
    EXPECT_TRUE(AnalyticsLines().empty());
    AnalyticsServiceActivator::Activate("");
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "first");
    EXPECT_EQ(lines[1]["params"]["a"], "1");
}

// The events file is kept within bounds as the log is: a full file moves to analytics.jsonl.1.
TEST_F(AnalyticsLayer, AFullEventsFileIsRotated) {
    // 1u << 20 is 1,048,576 bytes. The filler is not JSON, so AnalyticsLines can give its single
    // event only if the old content has moved away whole.
    const std::string full(1u << 20, '#');
    WriteFile("analytics.jsonl", full);
    AnalyticsServiceActivator::Activate("");
    Analytics::Key("after").Send();
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "after");
    EXPECT_EQ(ReadFile("analytics.jsonl.1"), full);
}

// A hard link at the file's name is another's file: the events wait rather than go through it.
TEST_F(AnalyticsLayer, AHardLinkAtTheEventsFileIsNotWrittenThrough) {
    WriteFile("victim.txt", "precious");
    // Both names now lead to the same file content, so anything appended to analytics.jsonl would
    // show up in victim.txt. A hard link cannot cross file systems, so both names sit in the data
    // directory.
    std::filesystem::create_hard_link(dataDir() / "victim.txt", dataDir() / "analytics.jsonl");
    eng::LogCapture log;
    AnalyticsServiceActivator::Activate("");
    Analytics::Key("level_progress").Send();
    EXPECT_EQ(ReadFile("victim.txt"), "precious");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "has other hard links"));
}

TEST_F(AnalyticsLayer, AKeyOutsideGuidFormIsRefusedAndTheServiceStaysLocal) {
    struct Case {
        const char* key;
        bool kept;
    };
    // Hex digits pass in either case. The refused keys lack the hyphens, end in a letter that is
    // not a hex digit, or have another shape altogether.
    for (const Case& c :
         {Case{"0f8fad5b-d9cb-469f-a165-70867728950e", true}, Case{"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
          Case{"0f8fad5bd9cb469fa16570867728950e", false}, Case{"0f8fad5b-d9cb-469f-a165-70867728950z", false},
          Case{"not-a-key", false}}) {
        SCOPED_TRACE(c.key);
        // Each key needs a run of its own, or the activation from the round before would still be
        // in place.
        Restart();
        eng::LogCapture log;
        AnalyticsServiceActivator::Activate(c.key);
        auto& service = static_cast<LocalAnalyticsService&>(AnalyticsServices::Analytics());
        // A refused key costs only the key: the service is activated all the same, and the error
        // in the log is what tells the two cases apart.
        EXPECT_TRUE(service.IsActivated());
        EXPECT_EQ(service.config().apiKey, c.kept ? c.key : "");
        EXPECT_FALSE(service.config().handleFirstActivationAsUpdate);
        EXPECT_EQ(log.Contains(eng::LogLevel::Error, "not in GUID form"), !c.kept);
    }
}

TEST_F(AnalyticsLayer, TheAnalyticsObjectReportsAnActivationAtStartAndOnEachGainOfFocus) {
    AnalyticsInitializer::Init();
    engine().scenes().Register("Next", [] {});
    // A scene change removes ordinary objects, so finding [Analytics] afterwards shows that it
    // outlives the scene it was made in.
    engine().scenes().Load("Next");
    Frames(2);
    eng::GameObject* object = engine().Find("[Analytics]");
    ASSERT_NE(object, nullptr) << "kept across scene loads";
    auto& social = static_cast<LocalSocialService&>(AnalyticsServices::Social());
    EXPECT_EQ(social.activations(), 1);
    // Focus as the window reports it: losing it does nothing, each gain reports an activation.
    eng::AppFocus::Report(false);
    eng::AppFocus::Report(true);
    eng::AppFocus::Report(false);
    eng::AppFocus::Report(true);
    // One activation from the start and one for each of the two gains of focus make 3.
    EXPECT_EQ(social.activations(), 3);
}

TEST_F(AnalyticsLayer, ASocialServiceThatFailsLeavesOneLinePerAttempt) {
    // The replacement has to be in place before Init, which starts the social service that is
    // registered by then.
    AnalyticsServices::Use(std::make_unique<BrokenSocial>());
    eng::LogCapture log;
    AnalyticsInitializer::Init();
    Frames(1);
    engine().Find("[Analytics]")->GetComponent<SocialAnalytics>()->OnApplicationFocus(true);
    // The start is the first attempt and the gain of focus the second, so a failure does not stop
    // later tries.
    EXPECT_EQ(log.Count("Failed to initialize the social SDK"), 2u);
}
