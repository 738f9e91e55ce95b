/*
 * Turns pointer input into handler calls on scene objects. Process first moves the pointer, which
 * refreshes the raycast, the hover chain and a running drag, and only then handles a press or
 * release, so both act on what lies under the event's own position. Press picks the targets for
 * the later events, Move may turn the press into a drag, which cancels the click, and Release
 * sends the ending events and clears the press. pointer_ carries this state between events and is
 * handed to the handlers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace eng {

namespace {
// Calls `fn` on every active handler of type H on the object; true when there was one. The
// components are taken as handles first, since a handler may destroy or add components.
template <class H, class F>
bool Execute(GameObject* g, F&& fn) {
    if (!g) return false;
    std::vector<Ref<Component>> handlers;
    for (auto& c : g->components())
        if (c->isActiveAndEnabled() && ComponentType::Cast<H>(c.get())) handlers.emplace_back(c.get());
    // Each handle is checked again, because an earlier handler in this loop may have destroyed or
    // disabled the component.
    for (auto& r : handlers)
        if (Component* c = r.Get(); c && c->isActiveAndEnabled()) fn(*ComponentType::Cast<H>(c));
    return !handlers.empty();
}

template <class H>
bool HasHandler(const GameObject& g) {
    for (auto& c : g.components())
        if (c->isActiveAndEnabled() && ComponentType::Cast<H>(c.get())) return true;
    return false;
}

// The object itself or the nearest parent with a handler of type H.
template <class H>
GameObject* FindHandler(GameObject* g) {
    for (; g; g = g->parent())
        if (HasHandler<H>(*g)) return g;
    return nullptr;
}

// Sends to the first object up from `g` that handles H; returns that object.
template <class H, class F>
GameObject* ExecuteUp(GameObject* g, F&& fn) {
    GameObject* target = FindHandler<H>(g);
    Execute<H>(target, fn);
    return target;
}

GameObject* FindDragTarget(GameObject* g) {
    for (; g; g = g->parent())
        if (HasHandler<DragHandler>(*g) || HasHandler<BeginDragHandler>(*g)) return g;
    return nullptr;
}
} // namespace

EventSystem& EventSystem::current() {
    return Engine::Get().Service<EventSystem>();
}

std::vector<RaycastResult> EventSystem::RaycastUi(Vec2 p) const {
    std::vector<RaycastResult> hits;
    // The bars around the play area show nothing, so nothing there can be hit, even an element
    // that reaches past the area's edge.
    if (!Screen::playArea().Contains(p)) return hits;
    auto graphics = UiTree::GraphicsInDrawOrder();
    // Graphics come in drawing order, so walking backwards puts the topmost hit first.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const Graphic& g = *it->graphic;
        if (!g.raycastTarget) continue;
        const RectTransform* rt = g.rectTransform();
        if (!it->blocksRaycasts || !rt || !rt->ContainsScreenPoint(p)) continue;
        RaycastResult r;
        r.gameObject = g.gameObject();
        r.screenPosition = p;
        hits.push_back(r);
    }
    return hits;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 p) const {
    // Interface hits go in first, so in Move, which takes the front entry, a graphic wins over a
    // 3D object.
    std::vector<RaycastResult> hits = RaycastUi(p);
    if (worldPicker_)
        for (RaycastResult& r : worldPicker_(p)) {
            r.isWorld = true;
            r.screenPosition = p;
            hits.push_back(r);
        }
    return hits;
}

void EventSystem::Process(const InputEvent& e) {
    if (!e.isPointer()) return;
    Move(e.position);
    // A second press while one is held is ignored, and so is a release without a press.
    if (e.type == InputEvent::Type::PointerDown && !pointer_.pressed) Press();
    if (e.type == InputEvent::Type::PointerUp && pointer_.pressed) Release();
}

void EventSystem::Move(Vec2 position) {
    PointerEventData& p = pointer_;
    p.delta = position - p.position;
    p.position = position;
    auto hits = RaycastAll(position);
    p.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    UpdateHover(p.pointerCurrentRaycast.gameObject.Get());
    if (!p.pressed || !p.pointerDrag) return;

    // The distance is taken from the press, not from the last move: with a threshold of 10, three
    // moves of 4 in one direction start the drag at the third (12).
    if (!p.dragging && Vec2::Distance(position, p.pressPosition) >= pixelDragThreshold) {
        // A drag is not a tap: the press is released and no click will follow.
        p.dragging = true;
        p.eligibleForClick = false;
        // When the pressed object is also the drag target, it keeps its press and gets its up
        // event in Release.
        if (p.pointerPress && p.pointerPress != p.pointerDrag) {
            Execute<PointerUpHandler>(p.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(p); });
            p.pointerPress = nullptr;
        }
        Execute<BeginDragHandler>(p.pointerDrag.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(p); });
    }
    // The move that starts a drag also sends its first drag event; an event at an unchanged
    // position sends none.
    if (p.dragging && p.delta.SqrLength() > 0)
        Execute<DragHandler>(p.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(p); });
}

void EventSystem::Press() {
    PointerEventData& p = pointer_;
    p.pressed = true;
    p.dragging = false;
    p.eligibleForClick = true;
    p.used = false;
    p.delta = {};
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    GameObject* hit = p.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = ExecuteUp<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(p); });
    // Something that only listens for taps still takes the press.
    p.pointerPress = pressed ? pressed : FindHandler<PointerClickHandler>(hit);
    // Looked up apart from the press target, so a press on a button inside a draggable parent can
    // still become a drag of that parent.
    p.pointerDrag = FindDragTarget(hit);
}

void EventSystem::Release() {
    PointerEventData& p = pointer_;
    GameObject* hit = p.pointerCurrentRaycast.gameObject.Get();
    Execute<PointerUpHandler>(p.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(p); });
    GameObject* clickTarget = FindHandler<PointerClickHandler>(hit);
    // The release must lead to the same object that took the press, so sliding off a button before
    // letting go gives no click.
    if (p.eligibleForClick && clickTarget && p.pointerPress == clickTarget) {
        ++p.clickCount;
        Execute<PointerClickHandler>(clickTarget, [&](PointerClickHandler& h) { h.OnPointerClick(p); });
    }
    // The drop target hears first, then the dragged object. The drag state is cleared only after
    // both, so their handlers can still read it.
    if (p.dragging) {
        ExecuteUp<DropHandler>(hit, [&](DropHandler& h) { h.OnDrop(p); });
        Execute<EndDragHandler>(p.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(p); });
    }
    p.pressed = false;
    p.dragging = false;
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.pointerDrag = nullptr;
}

void EventSystem::UpdateHover(GameObject* target) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = target; g; g = g->parent()) chain.emplace_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& g) {
        return std::find(list.begin(), list.end(), g) != list.end();
    };
    auto previous = std::move(hovered_);
    hovered_ = chain;
    pointer_.pointerEnter = target;
    // Objects in both chains get nothing: moving between two buttons in one panel exits the first
    // and enters the second, while the panel stays entered.
    for (auto& g : previous)
        if (g && !contains(chain, g))
            Execute<PointerExitHandler>(g.Get(), [&](PointerExitHandler& h) { h.OnPointerExit(pointer_); });
    for (auto& g : chain)
        if (g && !contains(previous, g))
            Execute<PointerEnterHandler>(g.Get(), [&](PointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
}

void EventSystem::OnSceneUnload() {
    // The position is kept so that the next move's delta is measured from where the pointer last
    // was.
    Vec2 position = pointer_.position;
    pointer_ = PointerEventData{};
    pointer_.position = position;
    hovered_.clear();
}

} // namespace eng
