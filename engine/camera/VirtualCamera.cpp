#include "engine/camera/VirtualCamera.h"

#include "engine/scene3d/ActiveSet.h"

namespace eng {

uint64_t VirtualCamera::nextActivation_ = 0;

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : ActiveSet<VirtualCamera>::All())
        if (!best || v->priority_ > best->priority_ ||
            (v->priority_ == best->priority_ && v->activation_ > best->activation_))
            best = v;
    return best;
}

void VirtualCamera::OnActivate() {
    activation_ = ++nextActivation_;
    ActiveSet<VirtualCamera>::Add(this);
}

void VirtualCamera::OnDeactivate() {
    ActiveSet<VirtualCamera>::Remove(this);
}

} // namespace eng
