/*
 * Switches a menu tab between its two looks. A tap only asks the controller, which answers by
 * calling SetActive on the new tab and SetDefault on the old one. Activation runs as a routine
 * over several frames, while the return to default is immediate and first stops that routine.
 */
#include "game/UI/BottomUIButton.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/UI/MenuUIWindowsController.h"

void BottomUIButton::Onlick() {
    if (MenuUIWindowsController* controller = _controller.Get())
        controller->SetActiveButton(this);
    else
        eng::Log::Warning("Tab \"" + std::string(MenuWindowTypeName(_windowType)) + "\" has no window controller");
}

void BottomUIButton::SetActive(const eng::Sprite& picture) {
    if (_image) _image->sprite = picture;
    if (_layoutElement) {
        // Zeroed before the element is enabled, so the layout does not start from a width left by
        // an earlier activation.
        _layoutElement->preferredWidth = 0;
        _layoutElement->SetEnabled(true);
    }
    StopAnimation();
    _buttonAnimation = StartRoutine(Widen());
}

void BottomUIButton::SetDefault(const eng::Sprite& picture) {
    // Stopped first: a routine still running would write its active pose over the default one on
    // the next frame.
    StopAnimation();
    if (_layoutElement) _layoutElement->SetEnabled(false);
    if (_image) _image->sprite = picture;
    if (_icon) {
        _icon->transform().SetLocalScale(_startSize);
        _icon->transform().SetLocalPosition(_startPos);
    }
}

bool BottomUIButton::IsAnimating() const {
    return _buttonAnimation && eng::RoutineScheduler::IsRunning(_buttonAnimation);
}

void BottomUIButton::StopAnimation() {
    if (_buttonAnimation) StopRoutine(_buttonAnimation);
    _buttonAnimation = {};
}

// The width and the icon's pose a fraction k of the way from the default to the active look.
void BottomUIButton::Pose(float k) {
    if (_layoutElement) _layoutElement->preferredWidth = kActiveWidth * k;
    if (_icon) {
        _icon->transform().SetLocalScale(_startSize + (_activeSize - _startSize) * k);
        _icon->transform().SetLocalPosition(_startPos + (_activePos - _startPos) * k);
    }
}

eng::Routine BottomUIButton::Widen() {
    for (float t = 0;;) {
        // With frames of 0.04 s, t reaches 0.04, 0.08 and 0.12, giving widths 60, 120 and a
        // clamped 150; the pass after that sets the full pose once more and ends.
        if (t >= kAnimationSeconds) {
            Pose(1);
            co_return;
        }
        t += eng::Time::deltaTime();
        Pose(std::clamp(t / kAnimationSeconds, 0.0f, 1.0f));
        co_await eng::NextFrame{};
    }
}

void BottomUIButton::DumpState(nlohmann::json& self) const {
    self["type"] = MenuWindowTypeName(_windowType);
    self["animating"] = IsAnimating();
}
