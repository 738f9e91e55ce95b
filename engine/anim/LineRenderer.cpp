/*
 * Stores the points of a ribbon with bounds-checked access, and lists the renderer in the
 * ActiveSet for as long as it is active.
 */
#include "engine/anim/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/ActiveSet.h"

namespace eng {

void LineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0; cast directly to size_t it would turn into a huge size.
    points_.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vec3 point) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on '" + gameObject()->name() + "': no point " + std::to_string(index) + " of " +
                   std::to_string(positionCount()));
        return;
    }
    points_[static_cast<size_t>(index)] = point;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on '" + gameObject()->name() + "': no point " + std::to_string(index));
        // A bad index is logged and yields a default point rather than reading past the vector.
        return {};
    }
    return points_[static_cast<size_t>(index)];
}

void LineRenderer::OnActivate() {
    ActiveSet<LineRenderer>::Add(this);
}

void LineRenderer::OnDeactivate() {
    ActiveSet<LineRenderer>::Remove(this);
}

} // namespace eng
