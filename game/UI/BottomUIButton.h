#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"
#include "engine/ui/Sprite.h"
#include "game/UI/MenuWindowType.h"

namespace eng {
class Image;
class LayoutElement;
} // namespace eng

class MenuUIWindowsController;

// A tab of the menu's bar. The active tab widens and its icon grows and rises in a short
// animation; a tab set back to default drops its width and icon pose at once.
class BottomUIButton : public eng::Component {
public:
    // How much wider the active tab gets, and how long it takes.
    static constexpr float kActiveWidth = 150;
    static constexpr float kAnimationSeconds = 0.1f;

    MenuWindowType MenuType() const { return _windowType; }
    // The tab's tap: asks the bar to make this tab the active one.
    void Onlick();
    void SetActive(const eng::Sprite& picture);
    void SetDefault(const eng::Sprite& picture);
    bool IsAnimating() const;

    // Editor fields.
    MenuWindowType _windowType = MenuWindowType::Fight;
    eng::Ref<eng::LayoutElement> _layoutElement;
    eng::Ref<eng::Image> _image;
    eng::Ref<MenuUIWindowsController> _controller;
    eng::Ref<eng::Image> _icon;
    eng::Vec3 _startSize{1, 1, 1};
    eng::Vec3 _activeSize{1, 1, 1};
    eng::Vec3 _startPos;
    eng::Vec3 _activePos;

    void DumpState(nlohmann::json& self) const override;

private:
    eng::Routine Widen();
    void Pose(float k);
    void StopAnimation();
    eng::RoutineHandle _buttonAnimation;
};
