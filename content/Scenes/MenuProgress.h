#pragma once

namespace content {

struct MenuLayout;

// The menu's progress objects on its layout: the menu start over the game's worlds showing on
// the layout's picture and labels, the start control bound to it, the balance labels and the
// run keepers.
void AddMenuProgress(const MenuLayout& layout);

} // namespace content
