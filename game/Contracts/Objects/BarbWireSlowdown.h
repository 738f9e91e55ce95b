#pragma once
#include "engine/core/Component.h"

// Marks a barbed-wire piece; the wire's slowing is its Slowdown, and a lasting contact does
// nothing more here.
class BarbWireSlowdown : public eng::Component {
public:
    void OnTriggerStay(eng::Collider& other) override;
};
