#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

// Put on a chest by the chest hint: tells the hint that the chest was tapped. The chest's own tap
// handling runs beside it, untouched.
class ChestClickHandler : public eng::Component, public eng::PointerClickHandler {
public:
    eng::Event<> OnChestClicked;

    void OnPointerClick(eng::PointerEventData& e) override;
};
