#include "engine/camera/VirtualCamera.h"

#include <algorithm>

namespace eng {

uint64_t VirtualCamera::nextActivation_ = 0;

std::vector<VirtualCamera*>& VirtualCamera::Active() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : Active())
        if (!best || v->priority_ > best->priority_ ||
            (v->priority_ == best->priority_ && v->activation_ > best->activation_))
            best = v;
    return best;
}

void VirtualCamera::OnActivate() {
    activation_ = ++nextActivation_;
    Active().push_back(this);
}

void VirtualCamera::OnDeactivate() {
    auto& all = Active();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

} // namespace eng
