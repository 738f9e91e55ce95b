/*
 * Lists the primitive for drawing while it is active and builds its matrix.
 */
#include "engine/scene3d/PrimitiveRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/scene3d/ActiveSet.h"

namespace eng {

Mat4 PrimitiveRenderer::WorldMatrix() const {
    const Transform& t = transform();
    // Size applies before the offset, so it does not stretch the offset.
    return t.localToWorldMatrix() * Mat4::TRS(offset_, Quat::Identity(), size_);
}

void PrimitiveRenderer::OnActivate() {
    ActiveSet<PrimitiveRenderer>::Add(this);
}

void PrimitiveRenderer::OnDeactivate() {
    ActiveSet<PrimitiveRenderer>::Remove(this);
}

} // namespace eng
