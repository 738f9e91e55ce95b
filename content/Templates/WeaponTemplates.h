#pragma once
#include <vector>

namespace eng {
class Template;
}

namespace content {

// The guns of the player's side by gun index, as cars mount them and the base deploys them:
// 0 the minigun, 1 the flame thrower, 2 the mortar, 3 the turret-style blaster. Their values come
// from data/weapons.json; their ranges are off until a car or the base switches them on.
class WeaponTemplates {
public:
    static const std::vector<const eng::Template*>& All();
    // Gun `index`, or null when the index names none.
    static const eng::Template* For(int index);
    // Bullets pass through the player's side and each other, so a gun never shoots its own car,
    // the base or another bullet; called by every scene that has guns.
    static void KeepBulletsOffPlayerSide();
};

} // namespace content
