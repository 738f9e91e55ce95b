/*
 * One instance shared by the whole process, whose input step makes Input take its queue.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace eng {

InputSystem& InputSystem::Instance() {
    static InputSystem system;
    return system;
}

void InputSystem::Attach() {
    if (Engine::Exists()) Engine::Get().AddSystem(&Instance());
}

void InputSystem::OnInput() {
    Input::FrameEvents();
}

} // namespace eng
