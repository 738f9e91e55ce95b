/*
 * Feeds script text to app::InputScript and checks the events it yields, then plays such scripts
 * through app::InputScriptPlayer into the engine's input. The parser tests look at frame order and
 * at the line number named in an error. For the player tests a probe component records the input
 * during each update, so the expected values are what game code sees in that frame and not what
 * the script says.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/InputScript.h"

namespace {
using Kind = app::InputScript::Event::Kind;

// An empty result means the text was refused, and the reason is then in `error`.
std::optional<app::InputScript> Parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    return app::InputScript::Parse(in, error);
}

// The Escape line of frame 30 is written before the two lines of frame 14, so the events must be
// sorted: 10, 12, 14, 14, 30. Blank lines and text after # give no event.
TEST(InputScript, ReadsEveryKindOfEventInFrameOrder) {
    std::string error;
    auto script = Parse("# drag the first item onto the second\n"
                        "10 down 120 800\n"
                        "\n"
                        "12 move 180.5 800   # halfway\n"
                        "30 key Escape\n"
                        "14 up 240 800\n"
                        "14 key A\n",
                        error);
    ASSERT_TRUE(script) << error;
    const auto& e = script->events();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].frame, 10);
    EXPECT_EQ(e[0].kind, Kind::Down);
    EXPECT_EQ(e[0].position, (eng::Vec2{120, 800}));
    EXPECT_EQ(e[1].position, (eng::Vec2{180.5f, 800}));
    // Lines of one frame keep the order they were written in.
    EXPECT_EQ(e[2].kind, Kind::Up);
    EXPECT_EQ(e[3].kind, Kind::Key);
    EXPECT_EQ(e[3].key, eng::KeyCode::A);
    EXPECT_EQ(e[4].frame, 30);
    EXPECT_EQ(e[4].key, eng::KeyCode::Escape);
}

TEST(InputScript, MalformedLineIsNamedByNumber) {
    struct Case {
        const char* text;
        const char* line;
    } cases[] = {
        {"1 down 10 10\n2 drag 5 5\n", "line 2:"},
        {"x down 1 1\n", "line 1:"},
        {"-1 down 1 1\n", "line 1:"},
        {"0 down 1\n", "line 1:"},
        {"0 up 1 2 3\n", "line 1:"},
        {"0 move 1 y\n", "line 1:"},
        {"# ok\n\n0 key\n", "line 3:"},
        {"0 key Banana\n", "line 1:"},
        {"0 key a\n", "line 1:"},
        {"5\n", "line 1:"},
        // Positions that are no numbers, or beyond a float, never reach the input.
        {"0 down nan 5\n", "line 1:"},
        {"0 move 1 inf\n", "line 1:"},
        {"0 up -inf 0\n", "line 1:"},
        {"0 down 1e39 0\n", "line 1:"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.text, error)) << c.text;
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << c.text << " -> " << error;
    }
}

TEST(InputScript, MissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(app::InputScript::Load("/nonexistent/dir/input.txt", error));
    EXPECT_NE(error.find("/nonexistent/dir/input.txt"), std::string::npos);
}
} // namespace

#include "app/InputScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace {
// What game code sees of the input in each frame's update.
struct InputProbe : eng::Component {
    // The keys are read as going down in this frame, while `pressed` is the held state of the
    // pointer. The defaulted comparison lets a whole run be compared as one vector.
    struct Seen {
        bool keyU, key7, pressed;
        eng::Vec2 pointer;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> frames;
    void OnUpdate() override {
        frames.push_back({eng::Input::GetKeyDown(eng::KeyCode::U), eng::Input::GetKeyDown(eng::KeyCode::Alpha7),
                          eng::Input::GetMouseButton(), eng::Input::mousePosition()});
    }
};

class InputScriptPlayerTest : public EngineFixture {
protected:
    // Plays the script into the input, one frame at a time, and returns what game code saw.
    std::vector<InputProbe::Seen> Play(const std::string& text, int frames) {
        std::string error;
        std::istringstream in(text);
        auto script = app::InputScript::Parse(in, error);
        EXPECT_TRUE(script) << error;
        // EXPECT_TRUE does not end the function, so this return keeps an empty script from being
        // dereferenced.
        if (!script) return {};
        app::InputScriptPlayer player(std::move(*script));
        auto* probe = eng::GameObject::Create("Probe")->AddComponent<InputProbe>();
        for (int f = 0; f < frames; ++f) {
            // The events of frame f must be put into the input before that frame runs, or the
            // probe would see them a frame late.
            player.BeforeFrame(f);
            Frames(1);
        }
        // `frames` has to reach past the last event: a script ending at frame 3 needs 4 frames.
        EXPECT_TRUE(player.finished());
        return probe->frames;
    }
};

TEST_F(InputScriptPlayerTest, EventsReachTheInputOfTheirFrame) {
    using Seen = InputProbe::Seen;
    // The keys show in frame 0 alone, but the pointer pressed in frame 2 is still held in frame 3,
    // where the script only moves it.
    EXPECT_EQ(Play("0 key U\n0 key 7\n2 down 10 20\n3 move 30 40\n", 4),
              (std::vector<Seen>{{true, true, false, {}},
                                 {false, false, false, {}},
                                 {false, false, true, {10, 20}},
                                 {false, false, true, {30, 40}}}));
}

TEST_F(InputScriptPlayerTest, PositionsOffTheScreenArriveAtItsEdge) {
    // 3e38 still fits in a float, so the parser accepts it, unlike 1e39 above. Each axis is then
    // limited separately: 3e38, -5 becomes 540, 0 on the 540 by 960 screen.
    auto seen = Play("0 down 3e38 -5\n1 move -3e38 3e38\n2 up 100 2000\n", 3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].pointer, (eng::Vec2{540, 0}));
    EXPECT_EQ(seen[1].pointer, (eng::Vec2{0, 960}));
    EXPECT_EQ(seen[2].pointer, (eng::Vec2{100, 960}));
}
} // namespace
