#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/ui/RaycastResult.h"

namespace eng {

// The pointer as the handlers see it: where it is, where it was pressed, and which objects it
// pressed, drags and hovers over. Mouse and touch drive the same one.
struct PointerEventData {
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    bool pressed = false;
    bool dragging = false;
    // Still a tap: pressed and let go on the same object without starting a drag.
    bool eligibleForClick = false;
    int clickCount = 0;

    Ref<GameObject> pointerEnter; // the topmost object under the pointer
    Ref<GameObject> pointerPress; // the object that took the press
    Ref<GameObject> pointerDrag;  // the object that is (or may start) being dragged
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // A handler may mark the event as taken care of.
    bool used = false;
    void Use() { used = true; }
};

} // namespace eng
