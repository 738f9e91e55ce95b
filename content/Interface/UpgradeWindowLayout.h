#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The menu's upgrade window ("Base"): the power number and one row per upgrade the battle
// applies, with its values, level markers and buy button, priced from data/upgrades.json; the
// window's root.
eng::GameObject* BuildUpgradeWindow(eng::GameObject* canvas);

} // namespace content
