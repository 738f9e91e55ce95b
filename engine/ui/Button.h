#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// A tappable control: a tap on it (press and release over it, no drag between) runs its click
// listeners, if it is interactable at that moment.
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    void DumpState(nlohmann::json& self) const override;
};

} // namespace eng
