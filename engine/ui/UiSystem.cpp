#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiLayout.h"

namespace eng {

UiSystem& UiSystem::Instance() {
    static UiSystem system;
    return system;
}

void UiSystem::Attach() {
    if (Engine::Exists()) Engine::Get().AddSystem(&Instance());
}

void UiSystem::OnInput() { UiLayout::Update(); }

void UiSystem::OnRender() { UiLayout::Update(); }

void UiSystem::OnSceneUnload() {}

} // namespace eng
