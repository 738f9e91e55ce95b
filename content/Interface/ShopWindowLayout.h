#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The menu's shop window: the count of contracts owned and the cards of the catalogue's next
// offers (data/shop.json, data/menu.json), each with its buy button; the window's root.
eng::GameObject* BuildShopWindow(eng::GameObject* canvas);

} // namespace content
