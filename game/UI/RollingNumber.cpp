/*
 * Moves the shown number towards a target over unscaled time. RollTo sets the start and the
 * target, and OnUpdate works until the two numbers meet, which is the only sign that a roll has
 * ended.
 */
#include "game/UI/RollingNumber.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void RollingNumber::RollTo(int value) {
    // Starting from the shown number lets a new target take over mid-roll without a jump.
    _from = _shown;
    _target = value;
    _elapsed = 0;
    // A full interval is credited, so the first change ticks at once.
    _sinceTick = _tickEvery;
    Show(_shown);
}

void RollingNumber::OnUpdate() {
    if (!IsRolling()) return;
    const float dt = eng::Time::unscaledDeltaTime();
    _elapsed += dt;
    _sinceTick += dt;
    const double t = _rollSeconds > 0 ? std::min(1.0, _elapsed / _rollSeconds) : 1.0;
    // Eased out: quick at first, settling on the value.
    const double eased = 1 - (1 - t) * (1 - t);
    // From 0 to 100, half the time gives 0.75 eased and shows 75; the end takes the target itself.
    const int next = t >= 1 ? _target : _from + static_cast<int>(std::lround((_target - _from) * eased));
    if (next != _shown && _sinceTick >= _tickEvery) {
        if (eng::AudioSource* tick = _tickSource.Get()) tick->Play();
        _sinceTick = 0;
    }
    Show(next);
}

void RollingNumber::Show(int value) {
    _shown = value;
    if (eng::Text* label = _label.Get()) label->text = std::to_string(value);
}

void RollingNumber::DumpState(nlohmann::json& self) const {
    self["shown"] = _shown;
    self["target"] = _target;
}
