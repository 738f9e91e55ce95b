#include "app/InputScriptPlayer.h"

#include "engine/input/Input.h"

namespace app {

namespace {
using Kind = InputScript::Event::Kind;
using Type = eng::InputEvent::Type;

} // namespace

void InputScriptPlayer::BeforeFrame(int frame) {
    const auto& events = script_.events();
    for (; next_ < events.size() && events[next_].frame <= frame; ++next_) {
        const InputScript::Event& e = events[next_];
        switch (e.kind) {
        case Kind::Down: eng::Input::InjectPointer(Type::PointerDown, e.position); break;
        case Kind::Move: eng::Input::InjectPointer(Type::PointerMove, e.position); break;
        case Kind::Up: eng::Input::InjectPointer(Type::PointerUp, e.position); break;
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
