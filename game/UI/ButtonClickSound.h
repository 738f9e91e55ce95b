#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

// Plays the scene's button click when the button on its object takes a tap. It hears the tap
// beside the button, so a control whose listeners are rewired still clicks.
class ButtonClickSound : public eng::Component, public eng::PointerClickHandler {
public:
    void OnPointerClick(eng::PointerEventData& e) override;
};
