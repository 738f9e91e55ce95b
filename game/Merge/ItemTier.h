#pragma once
#include <string>

#include "engine/math/Color.h"

// How an item's level reads at a glance: its number on a badge of the level's own colour, the
// same on the board, in flight, on the contracts and in the shop. Levels past the last colour
// keep the last one; the number still tells them apart.
class ItemTier {
public:
    static eng::Color Of(int level);
    // The level's colour (or any colour) as "#rrggbb", as the state dump gives it.
    static std::string Hex(int level);
    static std::string Hex(eng::Color c);
    // How many required items a contract asks for, as it reads beside the level: "×2"; nothing
    // for a single one.
    static std::string CountText(int count);
};
