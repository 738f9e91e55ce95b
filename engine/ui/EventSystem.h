#pragma once
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace eng {

// Turns the pointer's presses, moves and releases into interface events: enter and exit as it
// moves over objects, down and up, a click when pressed and let go on the same object without a
// drag, and, once a press has moved `pixelDragThreshold` pixels, drag begin, drag, drop on what
// lies under the pointer and drag end. Each event goes to the first handler found on the topmost
// object under the pointer or up its parents. It is a service of the running engine: a new
// engine starts with no press, no hover and no 3D picker.
class EventSystem final : public EngineSystem {
public:
    // Finds the 3D objects under a screen point, nearest first, for pointer events on colliders.
    // The physics side installs one; without it only the interface is hit.
    using WorldPicker = std::function<std::vector<RaycastResult>(Vec2 screenPoint)>;

    static EventSystem& current();

    float pixelDragThreshold = 10;

    // Everything under a screen point, topmost first: interface graphics that are raycast
    // targets in active objects, not behind a canvas group with hit-testing off, then 3D objects.
    // Nothing outside the screen's play area.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
    // Only the interface part of RaycastAll.
    std::vector<RaycastResult> RaycastUi(Vec2 screenPoint) const;
    bool IsPointerOverUi(Vec2 screenPoint) const { return !RaycastUi(screenPoint).empty(); }
    void SetWorldPicker(WorldPicker picker) { worldPicker_ = std::move(picker); }
    bool hasWorldPicker() const { return static_cast<bool>(worldPicker_); }

    const PointerEventData& pointer() const { return pointer_; }
    // Handles one pointer event; the interface system feeds it the frame's input.
    void Process(const InputEvent& e);
    // Forgets presses, drags and hovers: the objects they were on are going.
    SystemOrder Order() const override { return SystemOrder::Pointer; }
    void OnSceneUnload() override;

private:
    void Move(Vec2 position);
    void Press();
    void Release();
    void UpdateHover(GameObject* target);

    PointerEventData pointer_;
    std::vector<Ref<GameObject>> hovered_;
    WorldPicker worldPicker_;
};

} // namespace eng
