#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

enum class BotAnimation : int32_t { Idle = 0, Walk = 1, Attack = 2, Dead = 3 };

// The animation state of a unit: exactly one of the animator's bool parameters "Idle", "Walk",
// "Attack" and "Dead" is true, the one named after the current state.
class EnemyAnimationController : public eng::Component {
public:
    // Clears the current state's parameter, then sets the new one (the same state stays set).
    void PlayAnimation(BotAnimation animationType);
    BotAnimation CurrentState() const { return _currentState; }

    // The animator parameter of a state.
    static const char* ParameterOf(BotAnimation state);

    // Template field.
    eng::Ref<eng::Animator> _animator;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnFirstFrame() override;

private:
    BotAnimation _currentState = BotAnimation::Idle;
};
