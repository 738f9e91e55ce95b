/*
 * Sets up the menu's guidance for new players from the finished layout and hub. The helpers make
 * the hands and the overlay, and the components TutorialContracts and TaskTutorial receive them
 * along with the tabs and buttons they refer to. Pointer motion and the top-up amount come from
 * TutorialDesign. Targets are looked up at once, so the shop's cards must already exist when
 * AddMenuGuides is called.
 */
#include "content/Scenes/MenuGuides.h"

#include "content/Interface/MenuLayout.h"
#include "content/Interface/MenuWindows.h"
#include "content/Interface/UiKit.h"
#include "content/Readers/TutorialDesign.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Shop/TaskShopController.h"
#include "game/Tutorial/TaskTutorial.h"
#include "game/Tutorial/TutorialArrow.h"
#include "game/Tutorial/TutorialContracts.h"
#include "game/Tutorial/TutorialSetup.h"
#include "game/UI/BottomUIButton.h"
#include "game/UI/ContractButton.h"

namespace content {

namespace {
// Shared by the overlay and its caption, so both keep the same height; it has to cover the tab
// bar.
constexpr float kBarHeight = 200;
const kit::LabelStyle kLockText{50, true, eng::Color::White(), 4};

// A hand that lets taps through, hidden until a guide shows it.
eng::RectTransform* Hand(const char* name, eng::GameObject* parent, eng::Vec2 at, const char* emoji) {
    // The hand is a child of what it points at, so its position is an offset from that target and
    // it moves with it. The rectangle is returned because the guides take that, not the image.
    eng::Image* hand = kit::Picture(name, parent, kit::kCentre, at, {130, 130}, emoji);
    return hand->GetComponent<eng::RectTransform>();
}

// The dimming panel over the tab bar that keeps the tabs from taps while the shop guide runs.
eng::Image* Overlay(eng::GameObject* canvas) {
    eng::Image* dim =
        kit::Panel("ContractGuideOverlay", canvas, {0.5f, 0}, {0, 0}, {1080, kBarHeight}, {0, 0, 0, 0.7f});
    kit::Label("Caption", dim->gameObject(), kit::kCentre, {0, 0}, {1040, kBarHeight}, "BUY A CONTRACT FIRST",
               kLockText);
    // Starts hidden; TutorialContracts receives it as `image`.
    dim->gameObject()->SetActive(false);
    return dim;
}

// The first card's buy button, where the shop guide points.
eng::GameObject* FirstBuyButton(const MenuHub& hub) {
    // A missing shop, an empty list, a null first card or a card without a button each end in
    // null, and AddContractGuide then makes no shop hand.
    TaskShopController* shop = hub.shop.Get();
    if (!shop || shop->_shopButtons.empty() || !shop->_shopButtons.front()) return nullptr;
    eng::Button* buy = shop->_shopButtons.front()->Button();
    return buy ? buy->gameObject() : nullptr;
}

void AddContractGuide(eng::GameObject* canvas, const MenuHub& hub) {
    const TutorialDesign::Contracts& design = TutorialDesign::Loaded().contracts;
    eng::Image* overlay = Overlay(canvas);
    eng::GameObject* buy = FirstBuyButton(hub);
    // Placed 215 left of the button's centre and pointing right at it. The fight hand below sits
    // 190 above its tab and points down. Either one is null when its target is missing, while the
    // guide component is created regardless.
    eng::RectTransform* shopHand = buy ? Hand("ContractPointer", buy, {-215, 0}, kit::kPointRight) : nullptr;
    eng::GameObject* fightTab = hub.fightTab ? hub.fightTab->gameObject() : nullptr;
    eng::RectTransform* fightHand = fightTab ? Hand("FightPointer", fightTab, {0, 190}, kit::kPointDown) : nullptr;
    eng::GameObject::Create("TutorialContracts")->AddComponent<TutorialContracts>([&](TutorialContracts& t) {
        t.contractButton = hub.shopTab;
        t.image = overlay;
        t.fightButton = hub.fightTab;
        t.upgradeButton = hub.upgradeTab;
        t.contractPointer = shopHand;
        // Both hands use the same amplitude and speed from the design data: the shop hand along
        // the horizontal, the fight hand along the vertical.
        t.horizontalAmplitude = design.pointerAmplitude;
        t.horizontalSpeed = design.pointerSpeed;
        t.fightPointer = fightHand;
        t.verticalAmplitude = design.pointerAmplitude;
        t.verticalSpeed = design.pointerSpeed;
        t.topUpTo = design.topUpTo;
        t.shop = hub.shop;
    });
}

// A bouncing hand beside START whenever the fight window shows it, until START is pressed.
void AddStartArrow(const MenuLayout& layout) {
    eng::Button* start = layout.startButton.Get();
    if (!start) return;
    const TutorialDesign::Contracts& design = TutorialDesign::Loaded().contracts;
    // As a child of START it shows only while START does, 385 to the right and pointing back at
    // it.
    eng::RectTransform* hand = Hand("StartArrow", start->gameObject(), {385, -10}, kit::kPointLeft);
    auto* arrow = hand->gameObject()->AddComponent<TutorialArrow>([&](TutorialArrow& a) {
        a.moveDistance = design.arrowDistance;
        a.moveDuration = design.arrowSeconds;
    });
    eng::GameObject::Create("TaskTutorial")->AddComponent<TaskTutorial>([&](TaskTutorial& t) {
        // Ties the arrow to the button it belongs to; further pairs could be added to the same
        // list.
        t.buttonArrowPairs.push_back({start, arrow});
    });
}
} // namespace

// The tutorial gate is created first and does not depend on the canvas, so it exists even when the
// layout has none and the guides are left out.
void AddMenuGuides(const MenuLayout& layout, const MenuHub& hub) {
    eng::GameObject::Create("TutorialSetup")->AddComponent<TutorialSetup>();
    eng::Canvas* canvas = layout.canvas.Get();
    if (!canvas) return;
    AddContractGuide(canvas->gameObject(), hub);
    AddStartArrow(layout);
}

} // namespace content
