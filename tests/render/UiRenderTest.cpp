/*
 * Checks drawn pixels in two ways. The fixture tests build a small canvas in this process, draw
 * one frame and read it back; the screenshot tests start the whole game as another process and
 * load the PNG and state dump it leaves. Both end in a Picture, whose y runs upwards like the
 * canvas, so positions can be compared directly. Colours are compared with a tolerance or counted
 * over a box, because edges and glyphs are smoothed.
 */
#include "tests/support/UiFixture.h"

#include <stb_image.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/OffscreenGl.h"
#include "tests/support/RunConvoy.h"
#include "tests/support/TempDir.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GradientImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/FinishedTutorial.h"

namespace {
struct Rgb {
    int r, g, b;
};

// Pixels of a picture whose rows start at the top, read with y counted from the bottom.
struct Picture {
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    // Turns y over: in a 540 x 960 picture y = 0 is row 959, so (0, 0) starts at byte 959 * 540 *
    // 4 = 2071440. Coordinates are not checked, so callers must stay inside the picture.
    Rgb At(int x, int y) const {
        size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // How many pixels of the box (x0..x1, y0..y1) pass the test.
    template <class F>
    int Count(int x0, int y0, int x1, int y1, F&& test) const {
        // Both ends of the box count: x from 0 to 430 is 431 columns.
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }
};

// Each channel has to be within the tolerance by itself; a large error in one is not evened out by
// the others.
bool Near(Rgb c, Rgb want, int tolerance = 12) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

const Rgb kClear{135, 189, 219}; // the window's clear colour
} // namespace

// The renderer is a system of the engine here, so every frame a test runs is drawn, unlike a
// renderer attached for one shot.
class UiRenderTest : public UiFixture {
protected:
    void SetUp() override {
        // A skip leaves renderer_ null and the test body is not run, but TearDown still is, which
        // is why it tests the pointer.
        if (auto why = offscreen_gl::Open(540, 960, window_)) GTEST_SKIP() << "no GL context: " << *why;
        renderer_ = std::make_unique<eng::Renderer>(*window_);
        pass_ = std::make_unique<eng::UiRenderPass>();
        renderer_->AddPass(pass_.get());
        engine().AddSystem(renderer_.get());
        // The canvas must be laid out for the window's real size, or the pixel positions in the
        // tests would not hold.
        eng::Screen::SetSize(window_->width(), window_->height());
    }
    void TearDown() override {
        // The engine outlives this window, so it must let go of the renderer before the renderer
        // is destroyed. The window goes last because the others use its GL context.
        if (renderer_) engine().RemoveSystem(renderer_.get());
        pass_.reset();
        renderer_.reset();
        window_.reset();
    }
    // Runs the frame first and captures after it, so changes made just before the call are in the
    // picture.
    Picture Draw() {
        Frames(1);
        return {eng::Screenshot::Capture(window_->width(), window_->height()), window_->width(), window_->height()};
    }
    eng::Image* Colored(const char* name, eng::Vec2 pos, eng::Vec2 size, eng::Color c) {
        eng::Image* i = Panel(name, pos, size);
        i->color = c;
        return i;
    }

    std::unique_ptr<eng::Window> window_;
    std::unique_ptr<eng::Renderer> renderer_;
    std::unique_ptr<eng::UiRenderPass> pass_;
};

TEST_F(UiRenderTest, PanelsCornersFillsAndFadesShowWhereTheyShould) {
    // The positions below are worked out for this width. "Red" at (-300, 600) has its centre at
    // 270 - 150 = 120 and 480 + 300 = 780, and its 200 units become 100 pixels.
    ASSERT_EQ(window_->width(), 540);
    // Screen centre (270, 480); half a pixel per canvas unit.
    Colored("Red", {-300, 600}, {200, 200}, {1, 0, 0});                     // (70..170, 730..830)
    Colored("Round", {300, 600}, {300, 300}, {0, 1, 0})->cornerRadius = 75; // (345..495, 705..855)
    eng::Image* bar = Colored("Bar", {0, 0}, {800, 100}, {0, 0, 1});        // (70..470, 455..505)
    bar->type = eng::Image::Type::Filled;
    // The bar is 400 pixels wide from x = 70, so a quarter ends at 170: x = 100 is blue and x =
    // 200 is background.
    bar->SetFillAmount(0.25f);
    eng::Image* dial = Colored("Dial", {-300, -500}, {200, 200}, {1, 1, 0}); // centre (120, 230)
    dial->type = eng::Image::Type::Filled;
    dial->fillMethod = eng::Image::FillMethod::Radial360;
    dial->SetFillAmount(0.25f);                           // from the bottom, clockwise: the lower-left quarter
    Colored("Black", {300, -500}, {200, 200}, {0, 0, 0}); // centre (420, 230)
    // Created after "Black" and on the same centre, so it is blended over it: half of 255 over 0
    // gives about 128.
    eng::Image* faded = Colored("Faded", {300, -500}, {100, 100}, {1, 1, 1});
    faded->gameObject()->AddComponent<eng::CanvasGroup>()->SetAlpha(0.5f);

    Picture p = Draw();
    EXPECT_TRUE(Near(p.At(120, 780), {255, 0, 0}));
    EXPECT_TRUE(Near(p.At(65, 780), kClear));
    EXPECT_TRUE(Near(p.At(420, 780), {0, 255, 0}));
    // The radius of 75 units is 37.5 pixels, so the corner's circle is centred at (382.5, 742.5).
    // This point is about 50 pixels from it and falls outside.
    EXPECT_TRUE(Near(p.At(347, 707), kClear)) << "a rounded corner is cut away";
    EXPECT_TRUE(Near(p.At(347, 780), {0, 255, 0})) << "the straight edge is not";
    EXPECT_TRUE(Near(p.At(100, 480), {0, 0, 255}));
    EXPECT_TRUE(Near(p.At(200, 480), kClear)) << "beyond a quarter of the bar";
    // One point in the filled quarter, then the upper right and upper left ones, which must stay
    // empty; a fill turning the wrong way or from another start would fail.
    EXPECT_TRUE(Near(p.At(100, 210), {255, 255, 0}));
    EXPECT_TRUE(Near(p.At(140, 250), kClear));
    EXPECT_TRUE(Near(p.At(100, 250), kClear));
    EXPECT_TRUE(Near(p.At(420, 230), {128, 128, 128}, 6)) << "half white over black";
}

TEST_F(UiRenderTest, LabelsAndPicturesAreDrawnFromTheFonts) {
    // Covers the whole canvas. The clear colour has a red of 135, which would otherwise count as
    // stray ink in the check beside the label.
    Colored("Back", {0, 0}, {1080, 1920}, {0, 0, 0});
    auto* label = eng::RectTransform::Create("Label", canvas().gameObject());
    label->Place({0.5f, 0.5f}, {0, 300}, {800, 200}); // (70..470, 580..680)
    auto* text = label->gameObject()->AddComponent<eng::Text>();
    // Cyrillic letters, a space and digits, so the text needs more than the Latin glyphs.
    text->text = "Жук 42";
    text->fontSize = 120;
    eng::Image* car = Panel("Car", {0, -300}, {200, 200}); // (220..320, 280..380)
    car->sprite = "🚗";

    Picture p = Draw();
    int white = p.Count(70, 580, 470, 680, [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    EXPECT_GT(white, 500) << "the label's glyphs";
    // This box stops 10 pixels short of the label's left edge at x = 70, so smoothing at the edge
    // cannot reach it.
    EXPECT_EQ(p.Count(20, 580, 60, 680, [](Rgb c) { return c.r > 50; }), 0) << "nothing outside its rectangle";
    // Black, white and grey have equal channels and are not counted; only a pixel whose red or
    // green is far from its blue is.
    int colourful =
        p.Count(220, 280, 320, 380, [](Rgb c) { return std::abs(c.r - c.b) > 80 || std::abs(c.g - c.b) > 80; });
    EXPECT_GT(colourful, 1000) << "the emoji picture in colour";
}

TEST_F(UiRenderTest, AGradientBlendsFromItsStartEdgeToItsEnd) {
    auto gradient = [&](const char* name, eng::Vec2 pos, eng::Color from, eng::Color to,
                        eng::GradientImage::Direction d) {
        auto* g = Rect(name, pos, {800, 400})->gameObject()->AddComponent<eng::GradientImage>();
        g->startColor = from;
        g->endColor = to;
        g->direction = d;
        return g;
    };
    gradient("Up", {0, 400}, {1, 0, 0}, {0, 0, 1}, eng::GradientImage::Direction::BottomToTop); // (70..470, 580..780)
    // The tint is set through the returned pointer. White times (0, 1, 0) leaves only green, so
    // the middle of the black to white blend becomes (0, 128, 0).
    gradient("Across", {0, -400}, {0, 0, 0}, {1, 1, 1}, eng::GradientImage::Direction::LeftToRight)->color = {
        0, 1, 0}; // (70..470, 180..380), tinted green

    Picture p = Draw();
    // Two pixels inside the edge of a 200 pixel blend is 1 percent of the way, a shift of about 3
    // in 255, well within the tolerance of 8.
    EXPECT_TRUE(Near(p.At(270, 582), {255, 0, 0}, 8)) << "the start colour along the lower edge";
    EXPECT_TRUE(Near(p.At(270, 778), {0, 0, 255}, 8)) << "the end colour along the upper edge";
    EXPECT_TRUE(Near(p.At(100, 680), {128, 0, 128}, 8)) << "half way, whatever the column";
    EXPECT_TRUE(Near(p.At(440, 680), {128, 0, 128}, 8));
    EXPECT_TRUE(Near(p.At(72, 280), {0, 0, 0}, 8));
    EXPECT_TRUE(Near(p.At(270, 280), {0, 128, 0}, 8)) << "the tint multiplies both ends";
    EXPECT_TRUE(Near(p.At(468, 280), {0, 255, 0}, 8));
}

namespace {
// Runs the game in an offscreen window and reads back its screenshot and its state dump.
struct WindowRun {
    Picture picture;
    nlohmann::json dump;
};

// Gives nothing when the game fails or its picture cannot be loaded. Only the first case adds a
// failure here, so callers must assert on the result before using it.
std::optional<WindowRun> RunWindow(const std::string& args) {
    TempDir dir;
    auto png = dir / "shot.png", state = dir / "state.json";
    // Written before the game starts, so that the menu finds a finished tutorial and stays open.
    finished_tutorial::WriteSave(dir / "data");
    auto run = RunConvoy("--data-dir '" + (dir / "data").string() + "' --screenshot '" + png.string() +
                             "' --dump-state '" + state.string() + "' " + args,
                         offscreen_gl::ProcessPrefix());
    if (run.status != 0) {
        ADD_FAILURE() << run.output;
        return std::nullopt;
    }
    int w = 0, h = 0, n = 0;
    // The last argument asks for four channels whatever the file holds, which matches the four
    // bytes per pixel that Picture::At counts on.
    unsigned char* data = stbi_load(png.c_str(), &w, &h, &n, 4);
    if (!data) return std::nullopt;
    // The pixels are copied, so the loaded buffer can be freed below. With exceptions off, a
    // broken dump becomes a discarded value and does not throw.
    WindowRun shot{{std::vector<unsigned char>(data, data + static_cast<size_t>(w) * h * 4), w, h},
                   nlohmann::json::parse(std::ifstream(state), nullptr, false)};
    stbi_image_free(data);
    return shot;
}

// The dumped screen position of an object, as whole pixels.
std::pair<int, int> DumpedPosition(const nlohmann::json& dump, const std::string& name) {
    // The first object of that name wins. The casts cut off the fraction: 612.7 becomes 612.
    for (const auto& o : dump["objects"])
        if (o["name"] == name)
            return {static_cast<int>(o["position"][0].get<float>()), static_cast<int>(o["position"][1].get<float>())};
    // This failure does not stop the test, so a position is still returned and the caller runs on
    // with (0, 0).
    ADD_FAILURE() << "no " << name << " in the dump";
    return {0, 0};
}

// Open returns a reason only when it fails, so a value means there is no GL. The small probe
// window closes on return, before the game opens its own.
bool SkipWithoutGl() {
    std::unique_ptr<eng::Window> probe;
    return offscreen_gl::Open(64, 64, probe).has_value();
}
} // namespace

TEST(ScreenshotTest, TheMenuIsWrittenAsAPngAtTheAskedFrame) {
    if (SkipWithoutGl()) GTEST_SKIP() << "no GL context";
    auto run = RunWindow("--scene Menu --at-frame 5");
    ASSERT_TRUE(run);
    const Picture& p = run->picture;
    EXPECT_EQ(p.width, 540);
    EXPECT_EQ(p.height, 960);
    // The start control sits low in the middle, green; its label is white.
    Rgb start = p.At(150, 167);
    // The sample at x = 150 lies left of the label's box, which starts at 170, so it meets the
    // button's face and not a white letter.
    EXPECT_GT(start.g, start.r + 60);
    EXPECT_GT(p.Count(170, 140, 370, 195, [](Rgb c) { return c.r > 230 && c.g > 230 && c.b > 230; }), 300);
}

TEST(ScreenshotTest, ALandscapeWindowShowsTheWholeMenuBetweenBarsWhereItsDumpSays) {
    if (SkipWithoutGl()) GTEST_SKIP() << "no GL context";
    auto run = RunWindow("--scene Menu --screen 1280x720 --at-frame 5");
    ASSERT_TRUE(run);
    const Picture& p = run->picture;
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    auto dark = [](Rgb c) { return c.r < 30 && c.g < 30 && c.b < 30; };
    // The area keeps the 540 to 960 shape: 720 * 540 / 960 = 405 pixels wide, with (1280 - 405) /
    // 2 = 437.5 on each side. The bars are checked only up to 430 and from 849, which leaves some
    // pixels free at the border.
    EXPECT_EQ(p.Count(0, 0, 430, 719, dark), 431 * 720) << "the bar on the left";
    EXPECT_EQ(p.Count(849, 0, 1279, 719, dark), 431 * 720) << "the bar on the right";
    // Narrow strips just inside both borders must hold no dark pixel, so a narrower area would be
    // noticed as well.
    EXPECT_EQ(p.Count(437, 0, 440, 719, dark) + p.Count(838, 0, 841, 719, dark), 0) << "the area, 405 pixels wide";

    // The start control is drawn where the dump puts it, with its white label, inside the area.
    auto [sx, sy] = DumpedPosition(run->dump, "StartButton");
    EXPECT_GT(sy, 40);
    // Taken 90 pixels left of the centre, beyond the 75 that the label count covers.
    Rgb start = p.At(sx - 90, sy);
    EXPECT_GT(start.g, start.r + 60);
    EXPECT_GT(p.Count(sx - 75, sy - 20, sx + 75, sy + 20, [](Rgb c) { return c.r > 230 && c.g > 230 && c.b > 230; }),
              150);
    // The gold title, whole at the top.
    auto [tx, ty] = DumpedPosition(run->dump, "Title");
    // Keeps the box below inside the picture: at most 699 + 20 = 719, the top row.
    EXPECT_LT(ty, 700);
    EXPECT_GT(p.Count(tx - 160, ty - 20, tx + 160, ty + 20, [](Rgb c) { return c.r > 200 && c.g > 160 && c.b < 120; }),
              500);
}
