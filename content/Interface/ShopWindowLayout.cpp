#include "content/Interface/ShopWindowLayout.h"

#include <algorithm>
#include <string>

#include "content/Interface/MenuWindowFrame.h"
#include "content/Interface/UiKit.h"
#include "content/Readers/MenuDesign.h"
#include "content/Readers/ShopCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Shop/TaskShopController.h"
#include "game/UI/ContractButton.h"
#include "game/UI/ShopWindow.h"

namespace content {

namespace {
using namespace content::menu;

// One card: the offer's picture on the left, its name and description in the middle, the buy
// button on the right with its affordable and too-expensive looks.
ContractButton* MakeCard(eng::GameObject* window, int index, float y, float height) {
    eng::GameObject* card = Card("Card" + std::to_string(index + 1), window, y, height);
    kit::Panel("IconBack", card, kit::kCentre, {-385, 0}, {190, 190}, kNavy, 95);
    eng::Image* icon = kit::Picture("Icon", card, kit::kCentre, {-385, 0}, {140, 140}, "");
    eng::Text* name = kit::Label("Name", card, kit::kCentre, {-40, 100}, {460, 80}, "",
                                 {46, true, kInk, 0, eng::TextAnchor::MiddleLeft});
    eng::Text* description = kit::Label("Description", card, kit::kCentre, {-40, -40}, {460, 180}, "",
                                        {36, false, kInk, 0, eng::TextAnchor::UpperLeft});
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
    // The cards share the room between the count and the tab bar.
    const float pitch = std::min(400.0f, 1200.0f / static_cast<float>(shown));
    for (int i = 0; i < shown; ++i)
        cards.emplace_back(MakeCard(window, i, 380 - pitch * static_cast<float>(i), pitch - 40));
    window->AddComponent<TaskShopController>([&](TaskShopController& t) {
        t._shopItems = ShopCatalogue::Items();
        t._shopButtons = cards;
        t._boughtContractCountText = count;
    });
    return window;
}

} // namespace content
