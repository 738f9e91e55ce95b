#include "tests/support/UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

using eng::RectTransform;
using eng::Vec2;

using LayoutTest = UiFixture;

namespace {
// Upper-left corner of a child in its parent's space, from the parent's upper-left corner.
Vec2 Offset(const RectTransform& parent, const RectTransform& child) {
    eng::Rect pr = parent.rect();
    eng::Rect cr = child.rect();
    eng::Vec3 p = child.transform().localPosition();
    return {p.x + cr.x - pr.x, (pr.y + pr.height) - (p.y + cr.y + cr.height)};
}
} // namespace

TEST_F(LayoutTest, GridPutsChildrenInCreationOrderRowByRow) {
    RectTransform* board = Rect("Board", {}, {1000, 1000});
    auto* grid = board->gameObject()->AddComponent<eng::GridLayoutGroup>([](eng::GridLayoutGroup& g) {
        g.cellSize = {200, 150};
        g.spacing = {20, 10};
        g.constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
        g.constraintCount = 4;
        g.padding = {10, 10, 30, 10};
    });
    std::vector<RectTransform*> slots;
    for (int i = 0; i < 7; ++i) slots.push_back(Rect("Slot" + std::to_string(i), {}, {50, 50}, board->gameObject()));
    slots[5]->gameObject()->SetActive(false); // hidden slots take no cell
    eng::UiLayout::Update();

    const Vec2 expected[] = {{10, 30}, {230, 30}, {450, 30}, {670, 30}, {10, 190}, {}, {230, 190}};
    for (int i : {0, 1, 2, 3, 4, 6}) {
        Vec2 o = Offset(*board, *slots[i]);
        EXPECT_NEAR(o.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(o.y, expected[i].y, 1e-3f) << i;
        EXPECT_NEAR(slots[i]->size().x, 200, 1e-3f);
        EXPECT_NEAR(slots[i]->size().y, 150, 1e-3f);
    }

    // Centred alignment centres the block of cells the children really fill.
    grid->childAlignment = eng::TextAnchor::MiddleCenter;
    grid->constraintCount = 8;
    eng::UiLayout::Update();
    // Six cells in one row: 6 * 200 + 5 * 20 = 1300 wide in a 980 inner width.
    EXPECT_NEAR(Offset(*board, *slots[0]).x, 10 + (980 - 1300) * 0.5f, 1e-3f);
    EXPECT_EQ(grid->ColumnsFor(6), 8);
    grid->constraint = eng::GridLayoutGroup::Constraint::Flexible;
    EXPECT_EQ(grid->ColumnsFor(6), 4); // (980 + 20) / 220
}

TEST_F(LayoutTest, TabBarWidensTheTabWithAPreferredWidth) {
    RectTransform* bar = Rect("Bar", {}, {1000, 200});
    bar->gameObject()->AddComponent<eng::HorizontalLayoutGroup>([](eng::HorizontalLayoutGroup& h) { h.spacing = 10; });
    std::vector<RectTransform*> tabs;
    std::vector<eng::LayoutElement*> elements;
    for (int i = 0; i < 4; ++i) {
        tabs.push_back(Rect("Tab" + std::to_string(i), {}, {10, 10}, bar->gameObject()));
        elements.push_back(tabs.back()->gameObject()->AddComponent<eng::LayoutElement>());
        elements.back()->SetEnabled(false);
    }
    eng::UiLayout::Update();
    // 1000 - 3 * 10 = 970 shared by four equally flexible tabs.
    for (auto* t : tabs) EXPECT_NEAR(t->size().x, 242.5f, 1e-3f);
    EXPECT_NEAR(tabs[0]->size().y, 200, 1e-3f);

    elements[2]->SetEnabled(true);
    elements[2]->preferredWidth = 150;
    eng::UiLayout::Update();
    // The active tab gets its 150 first, then everyone shares the remaining 820.
    EXPECT_NEAR(tabs[2]->size().x, 150 + 205, 1e-3f);
    EXPECT_NEAR(tabs[0]->size().x, 205, 1e-3f);
    EXPECT_NEAR(Offset(*bar, *tabs[3]).x, 205 * 2 + 355 + 30, 1e-3f);

    // Ignored children keep their own place and do not take a share.
    elements[0]->SetEnabled(true);
    elements[0]->ignoreLayout = true;
    eng::UiLayout::Update();
    EXPECT_NEAR(tabs[1]->size().x, (980 - 150) / 3.0f, 1e-3f);
}
