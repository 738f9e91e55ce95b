/*
 * Finds states and parameters by name with a linear search; the first match wins, an unknown name
 * gives null, and the returned pointers hold only while the vectors stay unchanged.
 */
#include "engine/anim/AnimatorController.h"

namespace eng {

const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
    for (const State& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorController::Param* AnimatorController::FindParam(const std::string& name) const {
    for (const Param& p : params)
        if (p.name == name) return &p;
    return nullptr;
}

} // namespace eng
