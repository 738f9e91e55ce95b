#pragma once
#include "engine/core/Ref.h"

namespace eng {
class Button;
class GameObject;
} // namespace eng
class BottomUIButton;
class TaskShopController;

namespace content {

struct MenuLayout;

// What the menu's guides point at: the shop tab, the fight and upgrade tabs, the shop and the bar.
struct MenuHub {
    eng::Ref<BottomUIButton> shopTab;
    eng::Ref<eng::Button> fightTab, upgradeTab;
    eng::Ref<TaskShopController> shop;
    eng::Ref<eng::GameObject> tabBar;
};

// The menu's hub over its layout: the tab bar along the bottom and a window per tab (Shop, Card,
// Fight, Heroes, Base), the layout's fight window first; the settings; the menu's music and the
// clicks of its buttons. Goes after everything else of the scene.
MenuHub AddMenuHub(const MenuLayout& layout);

} // namespace content
