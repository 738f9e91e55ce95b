#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

// The states, parameters and transitions an Animator runs. Built once (in content) and shared
// by every object that uses it.
struct AnimatorController {
    enum class ParamKind { Bool, Trigger };
    struct Param {
        std::string name;
        ParamKind kind = ParamKind::Bool;
        bool initial = false;
    };
    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;
    };
    enum class Test { IsTrue, IsFalse, Triggered };
    struct Condition {
        std::string param;
        Test test = Test::IsTrue;
    };
    // From a named state, or from any state when `from` is empty (never to itself).
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        // Waits for the clip to reach its end (non-looping clips) before leaving.
        bool atClipEnd = false;
    };

    std::vector<Param> params;
    std::vector<State> states; // the first one is where every object starts
    std::vector<Transition> transitions;

    const State* FindState(const std::string& name) const;
    const Param* FindParam(const std::string& name) const;
};

} // namespace eng
