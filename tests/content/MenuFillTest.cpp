// What the menu costs to draw: software GL spends its time filling pixels, so the picture must
// not stack full-screen layers.
#include <algorithm>

#include "content/Content.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawList.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"

namespace {
// The pixels a quad covers on the screen: its bounds, cut to the play area the drawing is held to.
float FilledPixels(const eng::UiDrawItem& item, const eng::Rect& area) {
    float x0 = item.corners[0].x, x1 = x0, y0 = item.corners[0].y, y1 = y0;
    for (const eng::Vec2& c : item.corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    const float w = std::min(x1, area.max().x) - std::max(x0, area.min().x);
    const float h = std::min(y1, area.max().y) - std::max(y0, area.min().y);
    return w > 0 && h > 0 ? w * h : 0;
}
} // namespace

TEST_F(EngineFixture, TheMenuFillsItsScreenLessThanThreeTimesWithItsSkyInOneQuad) {
    content::RegisterAll(engine());
    finished_tutorial::Mark();
    engine().scenes().LoadNow("Menu");
    Frames(2);
    eng::Canvas::ForceUpdateCanvases();
    const eng::Rect area = eng::Screen::playArea();
    const eng::UiDrawList list = eng::UiDrawList::Collect();
    float filled = 0;
    int wholeScreen = 0;
    for (const eng::UiDrawItem& item : list.items()) {
        const float pixels = FilledPixels(item, area);
        filled += pixels;
        wholeScreen += pixels >= 0.99f * area.width * area.height;
    }
    const float screens = filled / (area.width * area.height);
    EXPECT_EQ(wholeScreen, 1) << "one layer covers the whole screen: the sky";
    EXPECT_LT(screens, 3.0f) << "the menu fills " << screens << " screens";
}
