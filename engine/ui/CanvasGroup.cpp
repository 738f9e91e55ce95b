/*
 * Works out what the canvas groups on an object and its parents add up to. The three queries share
 * one upward walk that skips disabled groups. Alpha multiplies over the groups visited, while the
 * two flags stop at the first group that says no.
 */
#include "engine/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace eng {

namespace {
// Visits the enabled groups from the object up, stopping after one that ignores its parents;
// the visitor returns false to stop early.
template <class F>
void ForEachGroupUp(const GameObject& object, F&& visit) {
    for (const GameObject* g = &object; g; g = g->parent())
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // A group that ignores its parents still counts itself, since it is visited before the
            // walk ends.
            if (!visit(*group) || group->ignoreParentGroups) return;
        }
}
} // namespace

void CanvasGroup::SetAlpha(float a) {
    alpha_ = Mathf::Clamp01(a);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        a *= g.alpha_;
        return true;
    });
    return a;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    // The assignment is also the visitor's answer, so the first false ends the walk and stays the
    // result.
    ForEachGroupUp(object, [&](const CanvasGroup& g) { return blocks = g.blocksRaycasts; });
    return blocks;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allows = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { return allows = g.interactable; });
    return allows;
}

void CanvasGroup::DumpState(nlohmann::json& self) const {
    self["alpha"] = alpha_;
    self["interactable"] = interactable;
    self["blocksRaycasts"] = blocksRaycasts;
}

} // namespace eng
