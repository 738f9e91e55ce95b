/*
 * Runs the click listeners only if the button is interactable when the click arrives.
 */
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

namespace eng {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::DumpState(nlohmann::json& self) const {
    self["interactable"] = IsInteractable();
}

} // namespace eng
