/*
 * Turns elapsed time into a loop number and a time within that loop, then has the subclass draw
 * it. Advance drives the clock, and GotoTime captures start values once before the first render.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace eng {

float TweenCore::FullDuration() const {
    if (loops < 0) return kEndless;
    return duration * static_cast<float>(std::max(1, loops));
}

bool TweenCore::TargetAlive() const {
    return target.IsNull() || Object::Resolve(target) != nullptr;
}

bool TweenCore::Animates(ObjectId object, bool wholeObject) const {
    if (object.IsNull()) return false;
    return target == object || (wholeObject && owner == object);
}

void TweenCore::Advance(float dt) {
    if (killed || completed || !playing) return;
    elapsed += dt;
    if (elapsed < delay) return;
    const float t = elapsed - delay;
    const float full = FullDuration();
    const bool done = t >= full;
    GotoTime(done ? full : t);
    if (onUpdate) onUpdate();
    // The update callback may have killed the tween, in which case completion must not follow.
    if (!done || killed) return;
    completed = true;
    if (onComplete) onComplete();
}

void TweenCore::GotoTime(float t) {
    if (!started) {
        started = true;
        Capture();
    }
    if (duration <= 0) {
        Render(0, std::max(0, loops - 1));
        return;
    }
    // With duration 1, t = 1.3 gives loop 1 and local 0.3, which yoyo mirrors to 0.7. With two
    // loops, t = 2 is pulled back to loop 1 at local 1, so a yoyo ends on its start value.
    int loop = static_cast<int>(std::floor(t / duration));
    float local = t - static_cast<float>(loop) * duration;
    // The very end of the last loop shows that loop's end, not the next loop's start.
    if (loops >= 0 && loop >= std::max(1, loops)) {
        loop = std::max(1, loops) - 1;
        local = duration;
    }
    if (loopType == LoopType::Yoyo && loop % 2 == 1) local = duration - local;
    Render(local, loop);
}

} // namespace eng
