#pragma once

namespace content {

struct MenuLayout;

// The menu's hub over its layout: the tab bar along the bottom and a window per tab (Shop, Card,
// Fight, Heroes, Base), the layout's fight window first; the settings; the menu's music and the
// clicks of its buttons. Goes after everything else of the scene.
void AddMenuHub(const MenuLayout& layout);

} // namespace content
