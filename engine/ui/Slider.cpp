/*
 * Keeps a value within a range and shows it by moving the anchors of the fill and handle. Pointer
 * input becomes a fraction of the track, then a value, and ends in Set like every other change.
 * Set is where clamping, redrawing and notifying happen, in that order.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Slider::OnCreate() {
    Selectable::OnCreate();
    UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    // Pulls the value into the new range, notifying if it moves. The visuals need refreshing even
    // if it doesn't: 5 is halfway in 0..10 but a quarter of 0..20.
    Set(value_, true);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range reads as 0 instead of dividing by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(t)));
}

float Slider::Clamped(float v) const {
    v = Mathf::Clamp(v, min_, max_);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float next = Clamped(v);
    bool changed = next != value_;
    // Stored and drawn before listeners run, so they see the new value and a matching slider.
    value_ = next;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    // Fill spans from the start edge to the value; the handle sits on the value.
    const float lo = reversed() ? 1 - t : 0, hi = reversed() ? 1 : t, at = reversed() ? 1 - t : t;
    if (RectTransform* fill = fillRect.Get()) {
        if (horizontal())
            fill->SetAnchors({lo, 0}, {hi, 1});
        else
            fill->SetAnchors({0, lo}, {1, hi});
    }
    if (RectTransform* handle = handleRect.Get()) {
        if (horizontal())
            handle->SetAnchors({at, 0}, {at, 1});
        else
            handle->SetAnchors({0, at}, {1, at});
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    if (!IsInteractable()) return;
    // The area the handle or fill moves in; the slider itself without one.
    RectTransform* area = GetComponent<RectTransform>();
    // The handle's parent is preferred over the fill's.
    for (RectTransform* part : {handleRect.Get(), fillRect.Get()})
        if (part && part->gameObject()->parent())
            if (auto* p = part->gameObject()->parent()->GetComponent<RectTransform>()) {
                area = p;
                break;
            }
    if (!area) return;
    Rect r = area->rect();
    Vec2 local = area->ScreenPointToLocalPoint(e.position);
    // Subtracting the rectangle's corner makes the fraction independent of the pivot: width 200
    // with a centred pivot starts at -100, so local x 50 gives 0.75, or 0.25 when reversed. Points
    // beyond the ends are clamped later.
    float t =
        horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    SetFromPointer(e);
}

void Slider::DumpState(nlohmann::json& self) const {
    self["value"] = value_;
}

} // namespace eng
