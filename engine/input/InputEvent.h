#pragma once
#include "engine/input/KeyCode.h"
#include "engine/math/Vec2.h"

namespace eng {

// One thing the player did: a press, move or release of the pointer (mouse or finger) at a
// screen position in pixels (origin lower left, y up), or a key going down or up.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Type type = Type::PointerMove;
    Vec2 position;
    KeyCode key = KeyCode::None;

    bool isPointer() const { return type == Type::PointerDown || type == Type::PointerMove || type == Type::PointerUp; }
};

} // namespace eng
