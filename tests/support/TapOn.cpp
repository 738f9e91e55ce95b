/*
 * Queues a press and a release at a control's centre without running a frame itself.
 */
#include "tests/support/TapOn.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void TapOn(eng::GameObject& control) {
    // Layout is brought up to date first, so the centre is not taken from a stale rectangle.
    eng::Canvas::ForceUpdateCanvases();
    eng::Vec2 at = control.GetComponent<eng::RectTransform>()->ScreenRect().center();
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, at);
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, at);
}
