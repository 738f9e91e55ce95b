// The game's portrait play area on screens of every shape: where it sits, what the interface does
// inside it, and that the bars around it catch nothing.
#include "tests/support/UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/Letterbox.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
struct FitCase {
    eng::Vec2 screen;
    float aspect;
    eng::Rect area;
};

void ExpectRect(const eng::Rect& got, const eng::Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}
} // namespace

TEST(Letterbox, TheLargestAreaOfTheAspectCentredOnWholePixels) {
    const float portrait = 9.0f / 16.0f;
    const FitCase cases[] = {
        {{540, 960}, portrait, {0, 0, 540, 960}},       // the shape itself: no bars
        {{1280, 720}, portrait, {437, 0, 405, 720}},    // landscape: bars beside
        {{1080, 2400}, portrait, {0, 240, 1080, 1920}}, // a tall phone: bars above and below
        {{1000, 1000}, portrait, {218, 0, 563, 1000}},  // 562.5 wide, rounded, its left edge on a pixel
        {{5, 3000}, portrait, {0, 1495, 5, 9}},
        {{1280, 720}, 0, {0, 0, 1280, 720}}, // no aspect: the whole screen
    };
    for (const FitCase& c : cases)
        ExpectRect(eng::Letterbox::Fit(c.screen, c.aspect), c.area,
                   std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
}

namespace {
class PlayAreaTest : public UiFixture {
protected:
    PlayAreaTest() {
        auto* backdrop = Rect("Backdrop", {0, 0}, {0, 0});
        backdrop->Stretch();
        backdrop->gameObject()->AddComponent<eng::Image>();
        // Wider than the canvas, as the menu's dunes are: it must not catch taps on the bars.
        Panel("Dune", {0, -700}, {4000, 600});
        button = Panel("Button", {0, -625}, {600, 190})->gameObject()->AddComponent<eng::Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    // Where the dump reports the button: its object's position.
    eng::Vec2 ButtonPosition() {
        eng::Canvas::ForceUpdateCanvases();
        eng::Vec3 p = button->transform().position();
        return {p.x, p.y};
    }

    eng::Button* button = nullptr;
    int clicks = 0;
};
} // namespace

TEST_F(PlayAreaTest, OnALandscapeScreenTheInterfaceFillsTheCentredPortraitArea) {
    eng::Screen::SetSize(1280, 720);
    Frames(1);
    ExpectRect(engine().Find("Backdrop")->GetComponent<eng::RectTransform>()->ScreenRect(), {437, 0, 405, 720},
               "a stretched element covers the play area");
    EXPECT_FLOAT_EQ(canvas().scaleFactor(), 720.0f / 1920.0f);
    const eng::Vec2 at = ButtonPosition();
    EXPECT_NEAR(at.x, 639.5f, 0.01f);
    EXPECT_NEAR(at.y, 360 - 625 * 0.375f, 0.01f);

    Tap(at);
    EXPECT_EQ(clicks, 1) << "a tap at the reported position reaches the control";

    EXPECT_TRUE(eng::EventSystem::current().RaycastAll({100, 40}).empty()) << "the bar beside the area";
    EXPECT_FALSE(eng::EventSystem::current().RaycastAll({440, 40}).empty()) << "just inside the area";
}

TEST_F(PlayAreaTest, AResizedScreenMovesTheInterfaceAtOnce) {
    const eng::Vec2 portrait = ButtonPosition();
    EXPECT_NEAR(portrait.y, 480 - 625 * 0.5f, 0.01f);
    eng::Screen::SetSize(1080, 2400);
    Frames(1);
    const eng::Vec2 tall = ButtonPosition();
    EXPECT_NEAR(tall.x, 540, 0.01f);
    EXPECT_NEAR(tall.y, 240 + 960 - 625 * 1.0f, 0.01f);

    Tap(portrait); // where the control was: now the bar under the area
    EXPECT_EQ(clicks, 0);
    Tap(tall);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(eng::EventSystem::current().RaycastAll({540, 100}).empty()) << "the bar under the area";
}
