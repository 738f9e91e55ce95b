#pragma once
#include "engine/core/Component.h"

namespace eng {

// A placement for the main camera. The live one is the active virtual camera with the highest
// priority; among equals, the one shown last. The main camera's CameraBrain blends to it.
class VirtualCamera final : public Component {
public:
    int priority() const { return priority_; }
    void SetPriority(int p) { priority_ = p; }
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

    // The live virtual camera now, or null when none is active.
    static VirtualCamera* Live();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    int priority_ = 10;
    float fieldOfView_ = 60;
};

} // namespace eng
