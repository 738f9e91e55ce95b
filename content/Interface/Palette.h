#pragma once
#include "engine/math/Color.h"

// The interface's colours, each defined once; a screen that wants one of them names it here.
namespace content {

// Every amount of money, points or reward a screen shows, the route's budget, the loot bars and
// the hints that point at something to take.
inline constexpr eng::Color kGold{0.98f, 0.78f, 0.2f, 1};
// The battle's panels and the player's side of the interface.
inline constexpr eng::Color kPanel{0.08f, 0.12f, 0.22f, 0.92f};
inline constexpr eng::Color kPlayerBlue{0.22f, 0.48f, 0.9f, 1};
// Buttons that start something (GO!, the tutorial's next step).
inline constexpr eng::Color kGo{0.2f, 0.72f, 0.32f, 1};

// The menu's look: gold titles, navy bands, sand cards with brown rims and ink on them.
inline constexpr eng::Color kMenuGold{1.0f, 0.84f, 0.30f};
inline constexpr eng::Color kNavy{0.05f, 0.12f, 0.22f, 0.88f};
inline constexpr eng::Color kNavyOpaque{0.07f, 0.15f, 0.27f};
inline constexpr eng::Color kSand{0.96f, 0.86f, 0.62f};
inline constexpr eng::Color kBrown{0.55f, 0.36f, 0.16f};
inline constexpr eng::Color kInk{0.24f, 0.14f, 0.05f};
inline constexpr eng::Color kGreen{0.27f, 0.74f, 0.31f};
inline constexpr eng::Color kGrey{0.55f, 0.55f, 0.58f};

// `c` seen through: the same colour at opacity `a`.
constexpr eng::Color WithAlpha(eng::Color c, float a) {
    return {c.r, c.g, c.b, a};
}

} // namespace content
