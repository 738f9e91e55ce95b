#pragma once
#include "engine/core/Component.h"

namespace eng {

class GameObject;

// Fades and guards a whole subtree: its alpha multiplies the colour of every element below,
// `blocksRaycasts` off makes the pointer see through the subtree (a dragged item lets the slot
// under it be found), `interactable` off makes the buttons below refuse taps. Groups multiply
// down the hierarchy unless one ignores its parents.
class CanvasGroup : public Component {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float alpha() const { return alpha_; }
    // Kept within 0..1.
    void SetAlpha(float a);

    // What the enabled groups above (and on) an object add up to.
    static float EffectiveAlpha(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);

    void DumpState(nlohmann::json& self) const override;

private:
    float alpha_ = 1;
};

} // namespace eng
