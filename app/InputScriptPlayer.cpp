#include "app/InputScriptPlayer.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"

namespace app {

namespace {
using Kind = InputScript::Event::Kind;
using Type = eng::InputEvent::Type;

// A script written for a larger screen still points somewhere on this one: at its edge.
eng::Vec2 OnScreen(eng::Vec2 p) {
    return {eng::Mathf::Clamp(p.x, 0.0f, static_cast<float>(eng::Screen::width())),
            eng::Mathf::Clamp(p.y, 0.0f, static_cast<float>(eng::Screen::height()))};
}
} // namespace

void InputScriptPlayer::BeforeFrame(int frame) {
    const auto& events = script_.events();
    for (; next_ < events.size() && events[next_].frame <= frame; ++next_) {
        const InputScript::Event& e = events[next_];
        switch (e.kind) {
        case Kind::Down: eng::Input::InjectPointer(Type::PointerDown, OnScreen(e.position)); break;
        case Kind::Move: eng::Input::InjectPointer(Type::PointerMove, OnScreen(e.position)); break;
        case Kind::Up: eng::Input::InjectPointer(Type::PointerUp, OnScreen(e.position)); break;
        case Kind::Key: {
            // A press: down and up in one frame still reads as pressed in that frame.
            eng::Input::InjectKey(Type::KeyDown, e.key);
            eng::Input::InjectKey(Type::KeyUp, e.key);
            break;
        }
        }
    }
}

} // namespace app
