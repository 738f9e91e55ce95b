#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayout.h"

namespace eng {

UiSystem& UiSystem::Get() {
    return Engine::Get().Service<UiSystem>();
}

std::vector<Canvas*> UiSystem::Canvases() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> out;
    for (auto& c : canvases_) out.push_back(c.Get());
    return out;
}

void UiSystem::AddCanvas(Canvas* canvas) {
    canvases_.emplace_back(canvas);
    ++canvasRevision_;
}

void UiSystem::RemoveCanvas(const Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
    ++canvasRevision_;
}

bool UiSystem::LayoutStillFresh() const {
    return laidOut_ && laidOutRevision_ == canvasRevision_ && laidOutArea_ == Screen::playArea();
}

void UiSystem::OnInput() {
    const std::vector<InputEvent>& events = Input::FrameEvents();
    // Nothing changes the interface between drawing and this step but a scene load or the
    // screen, so with no pointer or key to route the layout before drawing still stands.
    if (!events.empty() || !LayoutStillFresh()) UiLayout::Update();
    for (const InputEvent& e : events) EventSystem::current().Process(e);
}

void UiSystem::OnRender() {
    UiLayout::Update();
    laidOut_ = true;
    laidOutRevision_ = canvasRevision_;
    laidOutArea_ = Screen::playArea();
}

} // namespace eng
