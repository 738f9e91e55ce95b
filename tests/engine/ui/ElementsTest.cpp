/*
 * Checks the UI elements by their state and the draw list built from them, without comparing
 * rendered images. Panels are created under the fixture's canvas, their properties are set, and
 * the tests read colours, draw items or click results straight away. Button clicks are sent by
 * calling the handler directly, which leaves pointer hit testing out of it.
 */
#include "tests/support/UiFixture.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/Utf8.h"

using ElementsTest = UiFixture;

TEST_F(ElementsTest, FillAmountStaysWithinZeroAndOne) {
    eng::Image* bar = Panel("Bar", {}, {300, 40});
    // The pairs hold the value set and the value expected back: one inside the range, one below,
    // one above and one on the upper end.
    for (auto [in, out] : {std::pair{0.4f, 0.4f}, {-0.5f, 0.0f}, {1.7f, 1.0f}, {1.0f, 1.0f}}) {
        bar->SetFillAmount(in);
        EXPECT_FLOAT_EQ(bar->fillAmount(), out) << in;
    }
}

TEST_F(ElementsTest, CanvasGroupsFadeTheirSubtree) {
    eng::Image* window = Panel("Window", {}, {600, 600});
    eng::Image* icon = Panel("Icon", {}, {100, 100}, window->gameObject());
    icon->color = {1, 0, 0, 0.8f};
    auto* outer = window->gameObject()->AddComponent<eng::CanvasGroup>();
    auto* inner = icon->gameObject()->AddComponent<eng::CanvasGroup>();
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    // The alphas multiply up the hierarchy: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(icon->DrawColor().a, 0.8f * 0.25f);
    inner->ignoreParentGroups = true;
    // Ignoring the parent groups drops the window's factor and keeps the icon's own: 0.8 * 0.5 =
    // 0.4.
    EXPECT_FLOAT_EQ(icon->DrawColor().a, 0.8f * 0.5f);
    outer->SetAlpha(3);
    EXPECT_FLOAT_EQ(outer->alpha(), 1.0f);

    // A fully faded element is not drawn at all.
    outer->SetAlpha(0);
    // The icon must follow its parent again, or it would keep its own alpha and stay in the list.
    inner->ignoreParentGroups = false;
    auto items = eng::UiDrawList::Collect().items();
    ASSERT_EQ(items.size(), 0u);
}

TEST_F(ElementsTest, DrawListFollowsHierarchyOrder) {
    eng::Image* back = Panel("Back", {}, {600, 600});
    back->cornerRadius = 24;
    eng::Image* picture = Panel("Picture", {}, {200, 200}, back->gameObject());
    picture->sprite = "🚗";
    auto* label = eng::RectTransform::Create("Label", back->gameObject())->gameObject()->AddComponent<eng::Text>();
    label->text = "Привет";
    label->fontSize = 60;
    picture->gameObject()->SetActive(false);

    auto items = eng::UiDrawList::Collect().items();
    // The inactive picture adds no item, so the label moves up to index 1.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, eng::UiDrawItem::Kind::Panel);
    EXPECT_FLOAT_EQ(items[0].cornerRadius, 12.0f); // half a pixel per canvas unit
    EXPECT_EQ(items[1].kind, eng::UiDrawItem::Kind::Label);
    EXPECT_EQ(items[1].content, "Привет");
    EXPECT_FLOAT_EQ(items[1].fontPixels, 30.0f);

    picture->gameObject()->SetActive(true);
    items = eng::UiDrawList::Collect().items();
    ASSERT_EQ(items.size(), 3u);
    // The picture returns between panel and label because the order comes from the hierarchy, not
    // from the time of activation.
    EXPECT_EQ(items[1].kind, eng::UiDrawItem::Kind::Picture);
    EXPECT_EQ(items[1].content, "🚗");
}

namespace {
struct ClickLog : eng::Component {
    std::vector<std::string>* log = nullptr;
    void Clicked() { log->push_back("member"); }
};
} // namespace

TEST_F(ElementsTest, ButtonRunsItsListenersOnlyWhileInteractable) {
    eng::Image* image = Panel("Start", {}, {300, 120});
    auto* button = image->gameObject()->AddComponent<eng::Button>();
    std::vector<std::string> log;
    // The setup function fills in log when the component is added, since Clicked uses the pointer
    // without a check.
    auto* listener = eng::GameObject::Create("Listener")->AddComponent<ClickLog>([&](ClickLog& c) { c.log = &log; });
    button->onClick.AddListener([&] { log.push_back("first"); });
    button->onClick.AddListener(listener, &ClickLog::Clicked);
    eng::PointerEventData e;

    button->OnPointerClick(e);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "member"}));

    // A destroyed listener is skipped, never called.
    eng::Destroy(listener->gameObject());
    Frames(1);
    log.clear();
    button->OnPointerClick(e);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));

    log.clear();
    // Three ways to block a button are tried in turn: its own flag, the disabled component and the
    // group above it. The first two are undone before the next, so each has to block the click by
    // itself.
    button->interactable = false;
    button->OnPointerClick(e);
    button->interactable = true;
    button->SetEnabled(false);
    button->OnPointerClick(e);
    button->SetEnabled(true);
    auto* group = image->gameObject()->AddComponent<eng::CanvasGroup>();
    group->interactable = false;
    button->OnPointerClick(e);
    EXPECT_TRUE(log.empty());
    // The button's own flag is on again here, so the disabled tint comes from the group.
    EXPECT_EQ(button->CurrentTint(), button->colors.disabledColor);

    // The button can be clicked again, so the silence that follows comes from the removed
    // listeners.
    group->interactable = true;
    button->onClick.RemoveAllListeners();
    button->OnPointerClick(e);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

TEST(Utf8Test, DamagedTextIsRepairedNotPassedOn) {
    EXPECT_TRUE(eng::Utf8::IsValid("AREA 3/5 Привет 🚗"));
    // Length counts characters, not bytes: these six letters take twelve bytes in UTF-8.
    EXPECT_EQ(eng::Utf8::Length("Привет"), 6u);
    // \xC3 opens a two-byte character, but the text ends before its second byte.
    EXPECT_FALSE(eng::Utf8::IsValid("bad \xC3"));
    // \xFF never occurs in UTF-8 and is replaced by U+FFFD, the bytes EF BF BD. The literals are
    // split because b is a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(eng::Utf8::Sanitized("a\xFF"
                                   "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_FALSE(eng::Utf8::IsValid("\xC0\xAF")); // overlong slash
}
