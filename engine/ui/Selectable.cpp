/*
 * Tracks press and hover from pointer events and derives the tint on request, so a change in
 * interactability shows without another event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDeactivate() {
    // Cleared here so that a control switched off mid-press doesn't come back looking pressed or
    // hovered.
    pressed_ = false;
    hovered_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

Color Selectable::CurrentTint() const {
    // The order sets priority: disabled beats pressed, and pressed beats hovered.
    if (!IsInteractable()) return colors.disabledColor;
    if (pressed_) return colors.pressedColor;
    if (hovered_) return colors.highlightedColor;
    return colors.normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press begun while not interactable stays ignored, even if the control is enabled before
    // release.
    pressed_ = IsInteractable();
}
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}

} // namespace eng
