#pragma once

namespace content {

struct MenuLayout;
struct MenuHub;

// The menu's first-run guidance: the gate that sends a player who has not done the tutorial to
// it, the one-time guide to the contract shop with its overlay over the tab bar and its two
// pointers, and the arrow at START. Goes after the hub.
void AddMenuGuides(const MenuLayout& layout, const MenuHub& hub);

} // namespace content
