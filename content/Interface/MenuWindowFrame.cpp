/*
 * Builds the pieces the menu's windows share from the kit's rectangles, panels and labels. Each
 * function creates its objects under the parent it is given and hands back pointers for the caller
 * to fill. A window comes out inactive with its type already set, and cards and price tags are
 * laid inside it, as the shop window does.
 */
#include "content/Interface/MenuWindowFrame.h"

#include "content/Interface/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/MenuWindow.h"

namespace content::menu {

eng::GameObject* MenuWindowFrame(const std::string& name, MenuWindowType type, eng::GameObject* canvas,
                                 const std::string& title) {
    auto* rect = eng::RectTransform::Create(name, canvas);
    rect->Stretch();
    eng::GameObject* window = rect->gameObject();
    window->AddComponent<MenuWindow>([&](MenuWindow& w) { w._menuType = type; });
    // Centred at 760 and 120 high, the title covers 700 to 820, so content has to stay below 700.
    kit::Label("Title", window, kit::kCentre, {0, 760}, {1000, 120}, title, {80, true, kMenuGold, 5});
    window->SetActive(false);
    return window;
}

eng::GameObject* Card(const std::string& name, eng::GameObject* parent, float y, float height) {
    eng::GameObject* card = kit::Rect(name, parent, kit::kCentre, {0, y}, {990, height})->gameObject();
    // As large as the face but 10 units lower, so a 10-unit strip shows along the bottom edge.
    kit::Panel(name + "Rim", card, kit::kCentre, {0, -10}, {990, height}, kBrown, 44)->raycastTarget = false;
    kit::Panel(name + "Face", card, kit::kCentre, {0, 0}, {990, height}, kSand, 40);
    return card;
}

PriceLook PriceTag(const std::string& name, eng::GameObject* parent, eng::Color color, const std::string& emoji) {
    auto* look = kit::Panel(name, parent, kit::kCentre, {0, 0}, {250, 140}, color, 36);
    // Taps pass through to the parent, which holds the button.
    look->raycastTarget = false;
    kit::Picture("Icon", look->gameObject(), kit::kCentre, {-62, 0}, {76, 76}, emoji);
    eng::Text* price = kit::Label("Price", look->gameObject(), kit::kCentre, {40, 0}, {130, 110}, "",
                                  {58, true, eng::Color::White(), 4, eng::TextAnchor::MiddleLeft});
    return {look->gameObject(), price};
}

} // namespace content::menu
