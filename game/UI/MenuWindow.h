#pragma once
#include "engine/core/Component.h"
#include "game/UI/MenuWindowType.h"

// The root of one window of the menu, opened by the tab of its type.
class MenuWindow : public eng::Component {
public:
    MenuWindowType MenuType() const { return _menuType; }

    // Editor field.
    MenuWindowType _menuType = MenuWindowType::Fight;
};
