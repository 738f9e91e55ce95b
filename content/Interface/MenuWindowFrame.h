#pragma once
#include <string>

#include "engine/math/Color.h"
#include "game/UI/MenuWindowType.h"

namespace eng {
class GameObject;
class Text;
} // namespace eng

// What the menu's windows share: their colours, and a window root with its title.
namespace content::menu {

inline constexpr eng::Color kGold{1.0f, 0.84f, 0.30f};
inline constexpr eng::Color kNavy{0.05f, 0.12f, 0.22f, 0.88f};
inline constexpr eng::Color kNavyOpaque{0.07f, 0.15f, 0.27f};
inline constexpr eng::Color kSand{0.96f, 0.86f, 0.62f};
inline constexpr eng::Color kBrown{0.55f, 0.36f, 0.16f};
inline constexpr eng::Color kInk{0.24f, 0.14f, 0.05f};
inline constexpr eng::Color kGreen{0.27f, 0.74f, 0.31f};
inline constexpr eng::Color kGrey{0.55f, 0.55f, 0.58f};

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
