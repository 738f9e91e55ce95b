/*
 * Queues injected pointer and key events and turns them into one input state per frame. The first
 * FrameEvents call of a frame, from OnInput or from a query, takes the whole queue and replays it
 * through Take. Later calls in that frame see the same result, and events injected meanwhile wait
 * for the next frame.
 */
#include "engine/input/Input.h"

#include <array>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

// A code outside the table shares slot 0, which keeps the array accesses in bounds.
size_t KeyIndex(KeyCode k) {
    return static_cast<size_t>(k) < kKeys ? static_cast<size_t>(k) : 0;
}
} // namespace

struct Input::Queue final : EngineSystem {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> frame;
    // Frame counts start at 0, so -1 lets the very first call take the queue.
    int64_t frameTaken = -1;
    Vec2 position;
    bool held = false, down = false, up = false;
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};

    SystemOrder Order() const override { return SystemOrder::Input; }
    void OnInput() override { Input::FrameEvents(); }
    void Take(const InputEvent& e);
};

Input::Queue& Input::S() {
    return Engine::Get().Service<Queue>();
}

void Input::Queue::Take(const InputEvent& e) {
    switch (e.type) {
    case InputEvent::Type::PointerDown:
        position = e.position;
        // Only a change from released to held counts as a press, so a repeated PointerDown adds
        // none. A press and release within one frame leave down and up both true and held false.
        if (!held) down = true;
        held = true;
        break;
    case InputEvent::Type::PointerMove: position = e.position; break;
    case InputEvent::Type::PointerUp:
        position = e.position;
        if (held) up = true;
        held = false;
        break;
    case InputEvent::Type::KeyDown:
        if (!keyHeld[KeyIndex(e.key)]) keyDown[KeyIndex(e.key)] = true;
        keyHeld[KeyIndex(e.key)] = true;
        break;
    case InputEvent::Type::KeyUp:
        if (keyHeld[KeyIndex(e.key)]) keyUp[KeyIndex(e.key)] = true;
        keyHeld[KeyIndex(e.key)] = false;
        break;
    }
}

void Input::Inject(const InputEvent& e) {
    S().queue.push_back(e);
}

void Input::InjectPointer(InputEvent::Type type, Vec2 p) {
    Inject({type, p, KeyCode::None});
}

void Input::InjectKey(InputEvent::Type type, KeyCode key) {
    Inject({type, {}, key});
}

const std::vector<InputEvent>& Input::FrameEvents() {
    Queue& s = S();
    const int64_t frame = Time::frameCount();
    if (s.frameTaken == frame) return s.frame;
    s.frameTaken = frame;
    // Edges last one frame and are cleared before the replay; held states and the position carry
    // over.
    s.down = s.up = false;
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.frame = std::move(s.queue);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    s.queue.clear();
    for (const InputEvent& e : s.frame) s.Take(e);
    return s.frame;
}

Vec2 Input::mousePosition() {
    return FrameEvents(), S().position;
}
bool Input::GetMouseButton(int b) {
    // The comma runs FrameEvents first, so the state is current before it is read. Buttons other
    // than 0 read as false.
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

} // namespace eng
