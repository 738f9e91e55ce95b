#pragma once
#include <vector>

#include "content/Interface/CollectionWindows.h"

namespace content {

// The cars and the guns of the game as the heroes window lists them, with their battle values.
std::vector<HeroLine> CarLines();
std::vector<HeroLine> GunLines();

} // namespace content
