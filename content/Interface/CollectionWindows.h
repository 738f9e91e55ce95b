#pragma once
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace content {

// The menu's card window: the contracts the player owns, each a tile with its picture and
// title, filled when the window opens; the window's root.
eng::GameObject* BuildCardWindow(eng::GameObject* canvas);

// One line of the heroes window: a car or a gun with what it is worth in battle.
struct HeroLine {
    std::string icon;
    std::string name;
    std::string values;
};

// The menu's heroes window: the game's cars and guns with their values; the window's root.
eng::GameObject* BuildHeroesWindow(eng::GameObject* canvas, const std::vector<HeroLine>& cars,
                                   const std::vector<HeroLine>& guns);

} // namespace content
