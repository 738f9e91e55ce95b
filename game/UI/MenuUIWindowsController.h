#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/UI/MenuWindowType.h"

class BottomUIButton;
class MenuWindow;

// The menu's tab bar: exactly one tab active and its window open, the start tab first.
class MenuUIWindowsController : public eng::Component {
public:
    // Makes `button` the active tab and opens its window; the active tab again does nothing.
    // A tab whose type has no window is refused with a warning: the current tab and window stay.
    void SetActiveButton(BottomUIButton* button);

    const BottomUIButton* CurrentButton() const;
    const MenuWindow* CurrentWindow() const;

    // Editor fields.
    eng::Ref<BottomUIButton> _startButton;
    std::vector<eng::Ref<BottomUIButton>> _buttons;
    std::vector<eng::Ref<MenuWindow>> _windows;
    eng::Sprite _default;
    eng::Sprite _active;

    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;

private:
    MenuWindow* WindowOf(MenuWindowType type) const;
    void Open(MenuWindow& window);

    eng::Ref<BottomUIButton> _currentBtn;
    eng::Ref<MenuWindow> _currentUI;
};
