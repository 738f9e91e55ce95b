#pragma once
#include "engine/core/Component.h"

// Marks the contract button of the battle interface. It has no behaviour of its own; the
// controller beside it does the work.
class TaskOneButton : public eng::Component {
protected:
    void OnFirstFrame() override;
    void OnUpdate() override;
};
