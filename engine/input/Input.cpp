#include "engine/input/Input.h"

#include <array>
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace eng {

namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct State {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> frame;
    int64_t frameTaken = -1;
    Vec2 position;
    bool held = false, down = false, up = false;
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
};

State& S() {
    static State s;
    return s;
}

size_t KeyIndex(KeyCode k) {
    return static_cast<size_t>(k) < kKeys ? static_cast<size_t>(k) : 0;
}

void Take(const InputEvent& e) {
    State& s = S();
    switch (e.type) {
    case InputEvent::Type::PointerDown:
        s.position = e.position;
        if (!s.held) s.down = true;
        s.held = true;
        break;
    case InputEvent::Type::PointerMove: s.position = e.position; break;
    case InputEvent::Type::PointerUp:
        s.position = e.position;
        if (s.held) s.up = true;
        s.held = false;
        break;
    case InputEvent::Type::KeyDown:
        if (!s.keyHeld[KeyIndex(e.key)]) s.keyDown[KeyIndex(e.key)] = true;
        s.keyHeld[KeyIndex(e.key)] = true;
        break;
    case InputEvent::Type::KeyUp:
        if (s.keyHeld[KeyIndex(e.key)]) s.keyUp[KeyIndex(e.key)] = true;
        s.keyHeld[KeyIndex(e.key)] = false;
        break;
    }
}
} // namespace

void Input::Inject(const InputEvent& e) {
    S().queue.push_back(e);
    InputSystem::Attach();
}

void Input::InjectPointer(InputEvent::Type type, Vec2 p) {
    Inject({type, p, KeyCode::None});
}

void Input::InjectKey(InputEvent::Type type, KeyCode key) {
    Inject({type, {}, key});
}

const std::vector<InputEvent>& Input::FrameEvents() {
    State& s = S();
    const int64_t frame = Time::frameCount();
    if (s.frameTaken == frame) return s.frame;
    // Frames counting from the start again mean a new run: nothing is held any more.
    if (frame < s.frameTaken) {
        s.held = false;
        s.keyHeld.fill(false);
    }
    s.frameTaken = frame;
    s.down = s.up = false;
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.frame = std::move(s.queue);
    s.queue.clear();
    for (const InputEvent& e : s.frame) Take(e);
    return s.frame;
}

Vec2 Input::mousePosition() {
    return FrameEvents(), S().position;
}
bool Input::GetMouseButton(int b) {
    return FrameEvents(), b == 0 && S().held;
}
bool Input::GetMouseButtonDown(int b) {
    return FrameEvents(), b == 0 && S().down;
}
bool Input::GetMouseButtonUp(int b) {
    return FrameEvents(), b == 0 && S().up;
}
bool Input::GetKey(KeyCode k) {
    return FrameEvents(), S().keyHeld[KeyIndex(k)];
}
bool Input::GetKeyDown(KeyCode k) {
    return FrameEvents(), S().keyDown[KeyIndex(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    return FrameEvents(), S().keyUp[KeyIndex(k)];
}

void Input::Reset() {
    S() = State{};
}

} // namespace eng
