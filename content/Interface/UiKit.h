#pragma once
#include <string>

#include "content/Interface/Palette.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/ui/TextAnchor.h"

namespace eng {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace eng

// The few building blocks every screen of the game is laid out with. Positions and sizes are in
// the 1080 x 1920 reference space; `anchor` is both the anchor and the pivot of the rectangle.
namespace content::kit {

inline constexpr eng::Vec2 kCentre{0.5f, 0.5f};
// The pictures of the two balances, the same on every screen.
inline constexpr const char* kMoneyPicture = "💰";
inline constexpr const char* kUpgradePointPicture = "⭐";
// The hands the guides point with.
inline constexpr const char* kPointUp = "👆";
inline constexpr const char* kPointDown = "👇";
inline constexpr const char* kPointLeft = "👈";
inline constexpr const char* kPointRight = "👉";

// How a label looks. Labels never catch the pointer: taps go to what they sit on.
struct LabelStyle {
    float fontSize = 40;
    bool bold = false;
    eng::Color color = eng::Color::White();
    float outline = 0;
    eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter;
};

// An overlay canvas scaled from the reference resolution.
eng::GameObject* Canvas(const std::string& name, int sortingOrder = 0);
eng::RectTransform* Rect(const std::string& name, eng::GameObject* parent, eng::Vec2 anchor, eng::Vec2 pos,
                         eng::Vec2 size);
// A plain coloured panel with rounded corners; it catches the pointer.
eng::Image* Panel(const std::string& name, eng::GameObject* parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                  eng::Color color, float cornerRadius = 0);
// A picture (an emoji) that lets the pointer through.
eng::Image* Picture(const std::string& name, eng::GameObject* parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                    const std::string& emoji);
eng::Text* Label(const std::string& name, eng::GameObject* parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                 const std::string& text, const LabelStyle& style);
// A rounded panel with a caption across it that is tapped as a whole.
eng::Button* Button(const std::string& name, eng::GameObject* parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                    eng::Color color, const std::string& caption, const LabelStyle& style);

} // namespace content::kit
