/*
 * Checks how rectangles under a canvas get their size and screen position from anchors, pivot,
 * anchored position and size delta, and how they follow changes in whatever lies above them. Sizes
 * and offsets are set in canvas units while screen positions are expected in pixels; the canvas
 * scale factor links the two, and it is 0.5 until a test resizes the screen. Some results are read
 * straight after a setter and others after UiLayout::Update(), so a value must be right without a
 * pass and survive one. The scaler test at the end asks a CanvasScaler for that factor directly,
 * with no canvas involved.
 */
#include "tests/support/UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

using eng::RectTransform;
using eng::Vec2;

namespace {
// The tolerance applies to each axis in whatever unit the caller passes, so both points must be in
// pixels or both in canvas units.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}
} // namespace

using RectTransformTest = UiFixture;

// The canvas is 1080 x 1920 units on a 540 x 960 screen: half a pixel per unit, origin lower left.
TEST_F(RectTransformTest, CanvasCoversTheScreenAtTheReferenceScale) {
    RectTransform* rt = canvas().rectTransform();
    EXPECT_FLOAT_EQ(canvas().scaleFactor(), 0.5f);
    ExpectNear(rt->size(), {1080, 1920}, "canvas size");
    auto c = rt->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, both in pixels: 1080 x 1920 units
    // at 0.5 end at (540, 960).
    ExpectNear({c[0].x, c[0].y}, {0, 0}, "lower left");
    ExpectNear({c[2].x, c[2].y}, {540, 960}, "upper right");
}

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectangleOnTheScreen) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vec2 screenPivot, screenMin, screenMax;
    };
    // Offsets and sizes are in units, the last three columns in pixels. In the last case the
    // anchor is at (540, 0) units; adding (40, 400) puts the pivot at (580, 400), or (290, 200)
    // px. The size is 200 x 100 px, so the lower left is (290 - 0.25 * 200, 200 - 0.75 * 100) =
    // (240, 125).
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {270, 480}, {220, 455}, {320, 505}},
        {"lower left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 100}, {5, 10}, {5, 10}, {105, 60}},
        {"upper right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100}, {535, 950}, {435, 900}, {535, 950}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {270, 480}, {25, 50}, {515, 910}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {0, 200}, {270, 935}, {0, 835}, {540, 935}},
        {"pivot off centre",
         {0.5f, 0},
         {0.5f, 0},
         {0.25f, 0.75f},
         {40, 400},
         {400, 200},
         {290, 200},
         {240, 125},
         {440, 225}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Rect(c.name, {}, {});
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        // The transform's position is the pivot's point on the screen, which is the rectangle's
        // centre only when the pivot is (0.5, 0.5).
        eng::Vec3 p = rt->transform().position();
        ExpectNear({p.x, p.y}, c.screenPivot, c.name);
        eng::Rect screen = rt->ScreenRect();
        ExpectNear(screen.min(), c.screenMin, c.name);
        ExpectNear(screen.max(), c.screenMax, c.name);
        // Reading it back must give the units that were set, not the pixels they led to.
        ExpectNear(rt->anchoredPosition(), c.anchored, c.name);
    }
}

TEST_F(RectTransformTest, ScreenAndLocalPointsConvertBothWays) {
    RectTransform* parent = Rect("Parent", {100, -200}, {600, 400});
    parent->SetPivot({0, 0});
    RectTransform* child = Rect("Child", {0, 0}, {200, 200}, parent->gameObject());
    // Both anchors on the parent's upper right corner, with the pivot at the child's own lower
    // right, make the child reach left and up from that corner: 520 to 620 px across and 580 to
    // 680 px up.
    child->SetAnchors({1, 1}, {1, 1});
    child->SetPivot({1, 0});
    // Parent's lower left on screen: centre (270, 480) + (100, -200) * 0.5; child's pivot at the
    // parent's upper right, 600 x 400 units further.
    ExpectNear(parent->LocalPointToScreenPoint({0, 0}), {320, 380}, "parent pivot");
    ExpectNear(child->LocalPointToScreenPoint({0, 0}), {620, 580}, "child pivot");
    // (600, 600) is (-20, 20) px from the pivot at (620, 580); dividing by 0.5 gives (-40, 40)
    // units.
    ExpectNear(child->ScreenPointToLocalPoint({600, 600}), {-40, 40}, "screen to local");
    // The last point lies outside the child's rectangle, so the conversion must not clamp to it.
    for (Vec2 local : {Vec2{0, 0}, Vec2{-150, 75}, Vec2{13.5f, -2}})
        ExpectNear(child->ScreenPointToLocalPoint(child->LocalPointToScreenPoint(local)), local, "round trip");
    EXPECT_TRUE(child->ContainsScreenPoint({560, 600}));
    EXPECT_FALSE(child->ContainsScreenPoint({630, 600}));
    // Scaling the parent scales what the child covers on the screen.
    parent->transform().SetLocalScale({2, 2, 1});
    // The parent grows about its pivot, which stays at (320, 380), so its upper right moves from
    // (300, 200) px away to (600, 400) px away.
    ExpectNear(child->LocalPointToScreenPoint({0, 0}), {920, 780}, "scaled parent");
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rt = Rect("Item", {0, 0}, {100, 100});
    rt->transform().SetPosition({300, 500, 0});
    // The new position is (30, 20) px from the screen centre at (270, 480), which is (60, 40)
    // units.
    ExpectNear(rt->anchoredPosition(), {60, 40}, "after a direct move");
    // A pass that still worked from the old anchored values would put the item back, so the
    // position is read again after it.
    eng::UiLayout::Update();
    eng::Vec3 p = rt->transform().position();
    ExpectNear({p.x, p.y}, {300, 500}, "the layout pass keeps the move");
}

TEST_F(RectTransformTest, ReparentingKeepsTheScreenPositionOrTheLocalValues) {
    RectTransform* a = Rect("A", {-200, 0}, {300, 300});
    RectTransform* b = Rect("B", {200, 300}, {300, 300});
    RectTransform* item = Rect("Item", {10, 20}, {50, 50}, a->gameObject());
    eng::Vec3 before = item->transform().position();

    item->transform().SetParent(&b->transform(), true);
    eng::UiLayout::Update();
    eng::Vec3 after = item->transform().position();
    ExpectNear({after.x, after.y}, {before.x, before.y}, "world position stays");
    // The item stood at (-200 + 10, 0 + 20) = (-190, 20) units from the canvas centre; measured
    // from B at (200, 300) that is (-390, -280).
    ExpectNear(item->anchoredPosition(), {-390, -280}, "anchored against the new parent");

    // Passing false keeps the local values instead of the place on the screen, so the item's
    // position is then set explicitly.
    item->transform().SetParent(&a->transform(), false);
    item->transform().SetLocalPosition({0, 0, 0});
    eng::UiLayout::Update();
    eng::Vec3 centre = a->transform().position();
    eng::Vec3 p = item->transform().position();
    ExpectNear({p.x, p.y}, {centre.x, centre.y}, "local zero is the parent's pivot");
}

TEST_F(RectTransformTest, StretchedChildrenFollowAScreenResize) {
    RectTransform* bar = Rect("Bar", {}, {});
    // The margins run left, bottom, right, top: 1920 - 1720 leaves a bar 200 units high, or 100 px
    // at first.
    bar->Stretch(20, 0, 20, 1720);
    ExpectNear(bar->ScreenRect().min(), {10, 0}, "before");
    ExpectNear(bar->ScreenRect().max(), {530, 100}, "before");

    eng::Screen::SetSize(1080, 1920);
    eng::UiLayout::Update();
    // Twice the pixels double the factor, so the canvas still measures 1080 x 1920 units and the
    // same margins give a bar twice as large in pixels.
    EXPECT_FLOAT_EQ(canvas().scaleFactor(), 1.0f);
    ExpectNear(bar->ScreenRect().min(), {20, 0}, "after");
    ExpectNear(bar->ScreenRect().max(), {1060, 200}, "after");
}

// Rectangles are measured against their parent's: a change anywhere above, a move to another
// parent, or the parent's rectangle going away must reach every rectangle below at once, without
// a layout pass in between.
TEST_F(RectTransformTest, RectanglesFollowEveryChangeAbove) {
    RectTransform* outer = Rect("Outer", {}, {400, 200});
    RectTransform* middle = Rect("Middle", {}, {}, outer->gameObject());
    middle->Stretch(10, 10, 10, 10);
    RectTransform* inner = Rect("Inner", {}, {}, middle->gameObject());
    inner->SetAnchors({0, 0}, {0.5f, 1});
    inner->SetSizeDelta({0, 0});
    // Margins of 10 turn 400 x 200 into 380 x 180, and the inner anchors span half that width: 190
    // x 180.
    ExpectNear(inner->size(), {190, 180}, "at first");

    outer->SetSizeDelta({600, 300});
    ExpectNear(inner->size(), {290, 280}, "the outer rectangle grew");
    middle->Stretch(50, 0, 50, 0);
    // Only the side margins are left: 600 - 100 = 500 wide, halved to 250, at the full height of
    // 300.
    ExpectNear(inner->size(), {250, 300}, "the middle margins changed");

    RectTransform* other = Rect("Other", {}, {100, 100});
    middle->transform().SetParent(&other->transform(), false);
    // The side margins of 50 use up the whole width of the new 100 x 100 parent.
    ExpectNear(middle->size(), {0, 100}, "stretched over the new parent");
    ExpectNear(inner->size(), {0, 100}, "and the child with it");

    RectTransform* bare = Rect("Bare", {}, {});
    eng::GameObject* plain = eng::GameObject::Create("Plain", bare->gameObject());
    RectTransform* under = Rect("Under", {}, {}, plain);
    under->Stretch();
    ExpectNear(under->size(), {0, 0}, "a parent without a rectangle spans nothing");
    plain->AddComponent<RectTransform>()->SetSizeDelta({30, 40});
    ExpectNear(under->size(), {30, 40}, "a rectangle the parent gains later counts");
    // The removal is checked after a frame has run, not straight after the call.
    eng::Destroy(plain->GetComponent<RectTransform>());
    Frames(1);
    ExpectNear(under->size(), {0, 0}, "and one it loses no longer does");
}

TEST(CanvasScalerTest, BlendsWidthAndHeightInLogSpace) {
    eng::CanvasScaler s;
    EXPECT_FLOAT_EQ(s.ScaleFor({540, 960}), 0.5f);
    s.matchWidthOrHeight = 0;
    // At 540 x 1920 the width asks for 0.5 and the height for 1.0; a match of 0 takes the width's
    // factor and 1 takes the height's.
    EXPECT_FLOAT_EQ(s.ScaleFor({540, 1920}), 0.5f);
    s.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(s.ScaleFor({540, 1920}), 1.0f);
    s.matchWidthOrHeight = 0.5f;
    // Halfway in log space is the geometric mean, sqrt(0.5 * 1.0) = 0.7071; a plain average would
    // give 0.75.
    EXPECT_NEAR(s.ScaleFor({540, 1920}), 0.7071f, 1e-4f);
    s.uiScaleMode = eng::CanvasScaler::ScaleMode::ConstantPixelSize;
    s.scaleFactor = 2;
    // In this mode the screen size plays no part and the set factor comes back as it is.
    EXPECT_FLOAT_EQ(s.ScaleFor({540, 1920}), 2.0f);
}
