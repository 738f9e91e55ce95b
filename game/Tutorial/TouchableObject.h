#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

// A marker on the ground along the route the path tutorial asks for. The finger drawing across it
// marks it touched at once; it then plays its "Triggered" animation and vanishes half a second
// later.
class TouchableObject : public eng::Component, public eng::PointerEnterHandler {
public:
    static constexpr float kHideSeconds = 0.5f;

    // Touched since it was last shown: the judge of the route reads this, not whether the marker
    // is still on screen, so a marker crossed just before the finger lifts counts.
    bool IsTouched() const { return _touched; }
    // Shows the marker again, untouched.
    void ResetTouch();

    void OnPointerEnter(eng::PointerEventData& e) override;

private:
    eng::Routine HideAfterAnimation();

    bool _touched = false;
    eng::RoutineHandle _hide;
};
