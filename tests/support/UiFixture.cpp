/*
 * Builds a canvas for interface tests and drives it with simulated pointer input. Press, MoveTo
 * and Release each queue one event and then run one frame. Tap and DragAcross are composed of
 * these, so a tap takes two frames and a drag takes its steps plus two.
 */
#include "tests/support/UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

UiFixture::UiFixture() {
    auto* root = eng::GameObject::Create("Canvas");
    root->AddComponent<eng::CanvasScaler>();
    canvas_ = root->AddComponent<eng::Canvas>();
}

UiFixture::~UiFixture() = default;

eng::RectTransform* UiFixture::Rect(const std::string& name, eng::Vec2 pos, eng::Vec2 size, eng::GameObject* parent) {
    auto* rt = eng::RectTransform::Create(name, parent ? parent : canvas_->gameObject());
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return rt;
}

eng::Image* UiFixture::Panel(const std::string& name, eng::Vec2 pos, eng::Vec2 size, eng::GameObject* parent) {
    return Rect(name, pos, size, parent)->gameObject()->AddComponent<eng::Image>();
}

void UiFixture::Press(eng::Vec2 p) {
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, p);
    Frames(1);
}

void UiFixture::MoveTo(eng::Vec2 p) {
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerMove, p);
    Frames(1);
}

void UiFixture::Release(eng::Vec2 p) {
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, p);
    Frames(1);
}

void UiFixture::Tap(eng::Vec2 p) {
    Press(p);
    Release(p);
}

void UiFixture::DragAcross(eng::Vec2 from, eng::Vec2 to, int steps) {
    Press(from);
    // The cast keeps the division from truncating to zero. With 4 steps from x 0 to 100 the moves
    // land on 25, 50, 75 and 100, so the release happens where the last move ended.
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    Release(to);
}
