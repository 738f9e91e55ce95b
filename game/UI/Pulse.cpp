/*
 * Kills the target's running tweens and resets its scale to 1 before queueing two steps of 0.15 s,
 * so repeated pulses do not add up.
 */
#include "game/UI/Pulse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void Pulse(eng::GameObject* target) {
    if (!target) return;
    eng::Transform& t = target->transform();
    eng::Tweens::Kill(target);
    t.SetLocalScale({1, 1, 1});
    eng::Tweens::NewSequence()
        .Append(eng::Tweens::Scale(t, 1.2f, 0.15f).SetEase(eng::Ease::OutQuad))
        .Append(eng::Tweens::Scale(t, 1.0f, 0.15f).SetEase(eng::Ease::InQuad));
}
