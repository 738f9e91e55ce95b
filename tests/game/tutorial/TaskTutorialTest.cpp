// Arrows beside controls: when each shows, how it bounces, and the first press that ends them.
#include "game/Tutorial/TaskTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Shop/TaskShopController.h"
#include "game/Shop/TaskShopItemData.h"
#include "game/Tutorial/TutorialArrow.h"
#include "game/Tutorial/TutorialContracts.h"
#include "game/UI/ContractButton.h"
#include "tests/support/UiFixture.h"

namespace {

// Buttons and arrows are placed on a test canvas, and Shown and Y read an arrow's visibility and
// height, the two things the tutorial code changes.
class TaskTutorialTest : public UiFixture {
protected:
    // The time scale outlives a single test body, so it is put back here, where it also happens
    // after a failed assertion has left the test early.
    ~TaskTutorialTest() override { eng::Time::SetTimeScale(1); }

    eng::Button* MakeButton(const std::string& name, eng::Vec2 at) {
        return Panel(name, at, {200, 100})->gameObject()->AddComponent<eng::Button>();
    }
    TutorialArrow* MakeArrow(const std::string& name, eng::Vec2 at) {
        return Rect(name, at, {60, 60})->gameObject()->AddComponent<TutorialArrow>();
    }
    static bool Shown(TutorialArrow* arrow) { return arrow->gameObject()->activeSelf(); }
    static float Y(TutorialArrow* arrow) { return arrow->GetComponent<eng::RectTransform>()->anchoredPosition().y; }
};

TEST_F(TaskTutorialTest, ArrowsShowOneAFrameOnceTheirButtonCanBeUsedAndTheFirstPressEndsThemAll) {
    eng::Button* a = MakeButton("A", {-300, 0});
    eng::Button* b = MakeButton("B", {0, 0});
    eng::Button* c = MakeButton("C", {300, 0});
    b->interactable = false;
    TutorialArrow* arrowA = MakeArrow("ArrowA", {-300, 150});
    TutorialArrow* arrowB = MakeArrow("ArrowB", {0, 150});
    TutorialArrow* arrowC = MakeArrow("ArrowC", {300, 150});
    EXPECT_FALSE(Shown(arrowA)) << "hidden from creation";
    auto* tutorial = eng::GameObject::Create("TaskTutorial")->AddComponent<TaskTutorial>([&](TaskTutorial& t) {
        // The tutorial walks this list in order and shows at most one new arrow a frame. In the
        // second frame B is unusable and the next two pairs are incomplete, so the arrow that
        // comes is C from the last pair.
        t.buttonArrowPairs = {{a, arrowA}, {b, arrowB}, {nullptr, arrowC}, {c, nullptr}, {c, arrowC}};
    });
    Frames(1);
    EXPECT_TRUE(Shown(arrowA));
    EXPECT_FALSE(Shown(arrowC)) << "one new arrow a frame";
    Frames(1);
    EXPECT_TRUE(Shown(arrowC)) << "the pairs without a button or an arrow are passed over";
    Frames(5);
    EXPECT_FALSE(Shown(arrowB)) << "its button cannot be used yet";
    b->interactable = true;
    Frames(1);
    EXPECT_TRUE(Shown(arrowB));

    // One press is enough to set anyArrowHidden and hide the arrows of the other buttons as well.
    Tap(eng::Vec2{270, 480});
    EXPECT_TRUE(tutorial->anyArrowHidden);
    EXPECT_FALSE(Shown(arrowA));
    EXPECT_FALSE(Shown(arrowB));
    EXPECT_FALSE(Shown(arrowC));
    // The arrow itself can still be shown by a direct call; the tutorial hides it again in its
    // next frame because the flag stays set.
    arrowA->Show();
    Frames(1);
    EXPECT_FALSE(Shown(arrowA)) << "gone for good";
}

TEST_F(TaskTutorialTest, AnArrowBouncesOnRealTimeAndASecondShowStartsFromWhereItIs) {
    TutorialArrow* arrow = MakeArrow("Arrow", {0, 100});
    Frames(1);
    // With game time stopped, movement in the following frames can only come from real time.
    eng::Time::SetTimeScale(0);
    arrow->Show();
    // At 60 frames a second this is 0.3 s, half of the 0.6 s rise from 100 to 120.
    Frames(18);
    EXPECT_NEAR(Y(arrow), 110, 0.6f) << "halfway up after 0.3 s of real time";
    // The second call takes the present height of about 110 as its new base, so the top is 130 and
    // the low point 110, not 120 and 100.
    arrow->Show();
    Frames(36);
    EXPECT_NEAR(Y(arrow), 130, 0.01f) << "20 above where the second show found it";
    Frames(36);
    EXPECT_NEAR(Y(arrow), 110, 0.01f) << "and back";
    arrow->Hide();
    Frames(10);
    EXPECT_FALSE(Shown(arrow));
    EXPECT_NEAR(Y(arrow), 110, 0.01f) << "the bounce stops where it is";
}

TEST(TutorialContractsTopUp, AtLeastTheCheapestPriceTheShopShows) {
    eng::Engine engine;
    // The vector gets its full size at once, because the catalogue keeps pointers to its elements.
    std::vector<TaskShopItemData> items(4);
    const std::pair<const char*, int> offers[] = {{"A", 40}, {"B", 25}, {"C", 60}, {"D", 5}};
    std::vector<const TaskShopItemData*> catalogue;
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].itemName = offers[i].first;
        items[i].price = offers[i].second;
        catalogue.push_back(&items[i]);
    }
    std::vector<eng::Ref<ContractButton>> cards;
    // Three cards for four offers: A, B and C are shown, so the cheapest shown price is 25
    // although D costs 5.
    for (int i = 0; i < 3; ++i) cards.emplace_back(eng::GameObject::Create("Card")->AddComponent<ContractButton>());
    auto* shop = eng::GameObject::Create("Shop")->AddComponent<TaskShopController>([&](TaskShopController& s) {
        s._shopItems = catalogue;
        s._shopButtons = cards;
    });
    auto* guide = eng::GameObject::Create("Guide")->AddComponent<TutorialContracts>([&](TutorialContracts& t) {
        t.shop = shop;
        t.topUpTo = 15;
    });
    EXPECT_EQ(shop->CheapestShownPrice(), 25) << "D is the fourth offer, on no card";
    // The target is the larger of the designed top-up and the cheapest shown price: 15 against 25
    // gives 25, and 30 against 25 gives 30.
    EXPECT_EQ(guide->TopUpTarget(), 25);
    guide->topUpTo = 30;
    EXPECT_EQ(guide->TopUpTarget(), 30);
    shop->_shopButtons.clear();
    EXPECT_EQ(shop->CheapestShownPrice(), std::nullopt);
    EXPECT_EQ(guide->TopUpTarget(), 30) << "no card: the designed top-up";
}

} // namespace
