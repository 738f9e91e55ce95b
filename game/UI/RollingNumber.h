#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class Text;
} // namespace eng

// A whole number on a label that counts up (or down) to its value rather than jumping there, with
// a tick now and then while it rolls: a reward the player watches being paid. Rolls in real time,
// so it runs while the battle behind it is stopped.
class RollingNumber : public eng::Component {
public:
    // Rolls from the number shown now to `value`; a label that has shown nothing yet starts at 0.
    void RollTo(int value);
    int target() const { return _target; }
    int shown() const { return _shown; }
    bool IsRolling() const { return _shown != _target; }

    // Editor fields.
    eng::Ref<eng::Text> _label;
    eng::Ref<eng::AudioSource> _tickSource;
    float _rollSeconds = 0.8f;
    float _tickEvery = 0.07f;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnUpdate() override;

private:
    void Show(int value);
    int _from = 0;
    int _shown = 0;
    int _target = 0;
    double _elapsed = 0;
    double _sinceTick = 0;
};
