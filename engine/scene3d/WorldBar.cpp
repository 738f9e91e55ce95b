/*
 * Clamps fill and opacity when they are set, and lists the bar in the active set while it is
 * active.
 */
#include "engine/scene3d/WorldBar.h"

#include "engine/math/Mathf.h"
#include "engine/scene3d/ActiveSet.h"

namespace eng {

void WorldBar::SetFill(float f) {
    fill_ = Mathf::Clamp01(f);
}

void WorldBar::SetAlpha(float a) {
    alpha_ = Mathf::Clamp01(a);
}

void WorldBar::OnActivate() {
    ActiveSet<WorldBar>::Add(this);
}

void WorldBar::OnDeactivate() {
    ActiveSet<WorldBar>::Remove(this);
}

} // namespace eng
