#pragma once
#include <string>

#include "content/Interface/Palette.h"
#include "game/UI/MenuWindowType.h"

namespace eng {
class GameObject;
class Text;
} // namespace eng

// What the menu's windows share: their colours, and a window root with its title.
namespace content::menu {

// A window of the menu over the whole canvas, its title at the top, closed until its tab opens
// it. Content goes between the title (y 700) and the tab bar (y -740), in canvas units from the
// centre.
eng::GameObject* MenuWindowFrame(const std::string& name, MenuWindowType type, eng::GameObject* canvas,
                                 const std::string& title);

// A rounded card: a darker rim under a sand panel, both held by the card's own rectangle, which
// it returns; hiding the card hides its rim with it.
eng::GameObject* Card(const std::string& name, eng::GameObject* parent, float y, float height);

// A buy button's look: a rounded panel with a picture and a number; returns the number's label.
struct PriceLook {
    eng::GameObject* root;
    eng::Text* price;
};
PriceLook PriceTag(const std::string& name, eng::GameObject* parent, eng::Color color, const std::string& emoji);

} // namespace content::menu
