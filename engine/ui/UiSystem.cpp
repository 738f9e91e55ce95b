#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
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
}

void UiSystem::RemoveCanvas(const Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

void UiSystem::OnInput() {
    UiLayout::Update();
    for (const InputEvent& e : Input::FrameEvents()) EventSystem::current().Process(e);
}

void UiSystem::OnRender() {
    UiLayout::Update();
}

} // namespace eng
