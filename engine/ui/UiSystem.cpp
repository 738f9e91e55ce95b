#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayout.h"

namespace eng {

UiSystem& UiSystem::Instance() {
    static UiSystem system;
    return system;
}

void UiSystem::Attach() {
    if (Engine::Exists()) Engine::Get().AddSystem(&Instance());
}

void UiSystem::OnInput() {
    UiLayout::Update();
    for (const InputEvent& e : Input::FrameEvents()) EventSystem::current().Process(e);
}

void UiSystem::OnRender() {
    UiLayout::Update();
}

void UiSystem::OnSceneUnload() {
    EventSystem::current().Reset();
}

} // namespace eng
