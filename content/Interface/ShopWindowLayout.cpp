#include "content/Interface/ShopWindowLayout.h"

#include <algorithm>
#include <string>

#include "content/Interface/MenuWindowFrame.h"
#include "content/Interface/UiKit.h"
#include "content/Readers/MenuDesign.h"
#include "content/Readers/ShopCatalogue.h"
#include "content/Templates/ItemTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Shop/TaskShopController.h"
#include "game/UI/ContractButton.h"
#include "game/UI/ShopWindow.h"

namespace content {

namespace {
using namespace content::menu;

// The first card's centre under the count of owned contracts, and the room between two cards.
constexpr float kFirstCardY = 380;
constexpr float kCardGap = 40;

// The row of what the offer's contract asks for, under its description: a caption, then each
// item as the contract buttons beside the board show it.
eng::RectTransform* MakeNeeds(eng::GameObject* card) {
    kit::Label("NeedsCaption", card, kit::kCentre, {-205, -128}, {130, 60}, "NEEDS",
               {28, true, kInk, 0, eng::TextAnchor::MiddleLeft});
    eng::RectTransform* row =
        kit::Rect("Needs", card, kit::kCentre, {10, -128}, {300, ItemTemplates::kRequirementIcon});
    row->gameObject()->AddComponent<eng::HorizontalLayoutGroup>([](eng::HorizontalLayoutGroup& g) {
        g.spacing = 24;
        g.childControlWidth = g.childControlHeight = false;
        g.childForceExpandWidth = g.childForceExpandHeight = false;
        g.childAlignment = eng::TextAnchor::MiddleLeft;
    });
    return row;
}

// One card: the offer's picture on the left, its name, description and what it asks for in the
// middle, the buy button on the right with its affordable and too-expensive looks.
ContractButton* MakeCard(eng::GameObject* list, int index, float height) {
    eng::GameObject* card = Card("Card" + std::to_string(index + 1), list, 0, height);
    kit::Panel("IconBack", card, kit::kCentre, {-385, 0}, {190, 190}, kNavy, 95);
    eng::Image* icon = kit::Picture("Icon", card, kit::kCentre, {-385, 0}, {140, 140}, "");
    eng::Text* name = kit::Label("Name", card, kit::kCentre, {-40, 100}, {460, 80}, "",
                                 {46, true, kInk, 0, eng::TextAnchor::MiddleLeft});
    eng::Text* description = kit::Label("Description", card, kit::kCentre, {-40, -5}, {460, 130}, "",
                                        {34, false, kInk, 0, eng::TextAnchor::UpperLeft});
    eng::RectTransform* needs = MakeNeeds(card);
    auto* buy = kit::Panel("BuyButton", card, kit::kCentre, {330, 0}, {250, 140}, eng::Color::Clear(), 36);
    PriceLook active = PriceTag("BuyActive", buy->gameObject(), kGreen, kit::kMoneyPicture);
    PriceLook inactive = PriceTag("BuyInactive", buy->gameObject(), kGrey, kit::kMoneyPicture);
    eng::Button* tap = buy->gameObject()->AddComponent<eng::Button>();
    return card->AddComponent<ContractButton>([&](ContractButton& c) {
        c._name = name;
        c._description = description;
        c._icon = icon;
        c._buyButton = active.root;
        c._buyButtonInactive = inactive.root;
        c._priceTexts = {active.price, inactive.price};
        c._button = tap;
        c._itemParent = needs;
        c._itemTemplate = &ItemTemplates::RequirementIcon();
    });
}
} // namespace

eng::GameObject* BuildShopWindow(eng::GameObject* canvas) {
    eng::GameObject* window = MenuWindowFrame("ShopWindow", MenuWindowType::Shop, canvas, "CONTRACT SHOP");
    window->AddComponent<ShopWindow>();
    auto* pill = kit::Panel("OwnedPill", window, kit::kCentre, {0, 645}, {520, 96}, kNavy, 48);
    kit::Label("OwnedCaption", pill->gameObject(), kit::kCentre, {-140, 0}, {300, 90}, "OWNED",
               {46, true, eng::Color::White(), 0, eng::TextAnchor::MiddleRight});
    eng::Text* count = kit::Label("BoughtCount", pill->gameObject(), kit::kCentre, {130, 0}, {220, 90}, "",
                                  {52, true, kMenuGold, 3, eng::TextAnchor::MiddleLeft});
    std::vector<eng::Ref<ContractButton>> cards;
    const int shown = MenuDesign::Get().shopCards;
    // The cards share the room between the count and the tab bar, from the top down; a card with
    // no offer left steps out of the column and those below it close up.
    const float pitch = std::min(400.0f, 1200.0f / static_cast<float>(shown));
    const float height = pitch * static_cast<float>(shown) - kCardGap;
    eng::RectTransform* list =
        kit::Rect("Cards", window, kit::kCentre, {0, kFirstCardY + (pitch - kCardGap) / 2 - height / 2}, {990, height});
    list->gameObject()->AddComponent<eng::GridLayoutGroup>([&](eng::GridLayoutGroup& g) {
        g.cellSize = {990, pitch - kCardGap};
        g.spacing = {0, kCardGap};
        g.constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
        g.constraintCount = 1;
        g.childAlignment = eng::TextAnchor::UpperCenter;
    });
    for (int i = 0; i < shown; ++i) cards.emplace_back(MakeCard(list->gameObject(), i, pitch - kCardGap));
    eng::GameObject* allOwned = kit::Label("AllOwned", window, kit::kCentre, {0, kFirstCardY}, {960, 200},
                                           "EVERY CONTRACT IS OWNED", {58, true, kGold, 4})
                                    ->gameObject();
    allOwned->SetActive(false);
    window->AddComponent<TaskShopController>([&](TaskShopController& t) {
        t._shopItems = ShopCatalogue::Items();
        t._shopButtons = cards;
        t._boughtContractCountText = count;
        t._allOwned = allOwned;
    });
    return window;
}

} // namespace content
