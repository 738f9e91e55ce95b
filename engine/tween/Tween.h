#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace eng {

class Object;

// A handle to a tween. It is cheap to copy and safe to keep: once the tween has completed or
// been killed the handle reads as inactive and every call on it does nothing. The setters
// return the handle so they chain: Tweens::Move(t, p, 0.4f).SetEase(Ease::OutBack).OnComplete(f).
class Tween {
public:
    Tween() = default;
    explicit Tween(uint64_t id) : id_(id) {}

    bool IsActive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    uint64_t id() const { return id_; }

    Tween& SetEase(Ease ease);
    // `loops` runs in all; -1 repeats endlessly. Yoyo runs every other loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Real time keeps running while the game's time scale is 0.
    Tween& SetRealTime(bool realTime = true);
    // The end value is added to the start value instead of replacing it.
    Tween& SetRelative(bool relative = true);
    // What kills by target find; value tweens with a target also end when it is gone.
    Tween& SetTarget(const Object* target);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    // After completion or a kill, whichever ends it.
    Tween& OnKill(std::function<void()> callback);

    // Ends it where it is, or at its end with its completion callback when `complete`.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    // One loop, or every loop (infinite when endless).
    float Duration(bool includeLoops = true) const;

    // For timed routines: co_await tween.WaitForCompletion(); resumes once it has ended.
    WaitUntil WaitForCompletion() const;

    bool operator==(const Tween&) const = default;

protected:
    TweenCore* core() const;

private:
    uint64_t id_ = 0;
};

} // namespace eng
