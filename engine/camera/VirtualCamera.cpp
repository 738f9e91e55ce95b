#include "engine/camera/VirtualCamera.h"

#include "engine/scene3d/ActiveSet.h"

namespace eng {

VirtualCamera* VirtualCamera::Live() {
    // The set is in the order the cameras were shown, so among equals the later one wins.
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : ActiveSet<VirtualCamera>::All())
        if (!best || v->priority_ >= best->priority_) best = v;
    return best;
}

void VirtualCamera::OnActivate() {
    ActiveSet<VirtualCamera>::Add(this);
}

void VirtualCamera::OnDeactivate() {
    ActiveSet<VirtualCamera>::Remove(this);
}

} // namespace eng
