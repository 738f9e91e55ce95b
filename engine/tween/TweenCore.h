#pragma once
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

enum class LoopType {
    Restart, // every loop runs from the start value to the end value
    Yoyo,    // loops run forwards and backwards in turn
};

// The running state of one tween, owned by the tween system (or by the sequence it is part of).
// Game code holds a Tween handle instead, which reads as inactive once this is gone.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    uint64_t id = 0;
    float duration = 0;
    float delay = 0;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool relative = false;
    // What the tween animates: kills by target find it, and it ends when that object is gone.
    // `owner` is the scene object the target lives on (the target itself for a scene object).
    ObjectId target;
    ObjectId owner;
    std::function<void()> onComplete, onUpdate, onKill;

    bool playing = true;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool nested = false;
    float elapsed = 0; // since the tween was made, its delay included

    // Its whole length with every loop; infinite when endless.
    float FullDuration() const;
    bool TargetAlive() const;
    // Moves a free-standing tween on by dt seconds of its clock.
    void Advance(float dt);
    // Puts it at time t after its delay (0..FullDuration), reading its start values first if
    // it has not started yet.
    void GotoTime(float t);
    // True when it animates `target`, or a part of it does (a sequence's tweens).
    virtual bool Animates(ObjectId object, bool wholeObject) const;
    // Visits this tween and those it contains.
    virtual void ForEach(const std::function<void(TweenCore&)>& visit) { visit(*this); }

protected:
    // Reads the start values, when the tween begins (after its delay).
    virtual void Capture() = 0;
    // Shows the state at `loopTime` (0..duration) of one loop, already mirrored for a
    // backwards yoyo loop.
    virtual void Render(float loopTime, int loopIndex) = 0;
};

inline constexpr float kEndless = std::numeric_limits<float>::infinity();

} // namespace eng
