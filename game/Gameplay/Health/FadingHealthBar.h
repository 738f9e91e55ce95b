#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class WorldBar;
} // namespace eng

// What the floating bars of both sides share: invisible while unhurt, shown at full opacity on a
// report below 1, the fill moved towards the new fraction, a pause, then a fade to transparent.
// Every report starts the sequence again from the fill and opacity the bar has.
class FadingHealthBar : public eng::Component {
public:
    // One report of the remaining fraction (a hit, a heal or the reset).
    void UpdateVisual(float value);

    // Template fields.
    // The visible bar, hidden in the template.
    eng::Ref<eng::GameObject> _visual;
    // The bar whose fill shows the fraction, kept within 0..1.
    eng::Ref<eng::WorldBar> _barFill;
    // The opacity of the whole bar.
    eng::Ref<eng::WorldBar> _canvasGroup;
    float _lerpDuration = 0.3f;
    float _waitBeforeOffDuration = 1;
    float _lerpAlphaDuration = 0.5f;

    void DumpState(nlohmann::json& self) const override;

protected:
    // The health whose reports the bar follows, null when it has none.
    virtual eng::Component* WatchedHealth() const = 0;
    void OnActivate() override;

    eng::RoutineHandle _lerpRoutine;
    eng::RoutineHandle _waitRoutine;
    eng::RoutineHandle _lerpCanvasRoutine;

private:
    enum class BarValue { Fill, Opacity };
    float Read(BarValue which) const;
    void Write(BarValue which, float value);
    // The fill is followed by the pause; the opacity's fade ends the sequence.
    eng::Routine Lerp(BarValue which, float end, float duration);
    void Pause();
    void Fade();
    eng::Routine WaitBeforeOff();
};
