#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace eng {

class TweenCore;

// Runs every tween once a frame, after the timed routines (game-time tweens by the scaled delta,
// real-time ones by the unscaled delta, so they keep moving while the game is paused). A tween
// whose target is gone ends quietly. It is a service of the running engine, so a new engine
// starts with no tweens.
class TweenSystem final : public EngineSystem {
public:
    TweenSystem();
    static TweenSystem& Get();

    // Takes a new free-standing tween; returns its id.
    uint64_t Add(std::unique_ptr<TweenCore> tween);
    // The tween with that id while it runs (free-standing or inside a sequence), else null.
    TweenCore* Find(uint64_t id) const;
    // Hands a free-standing tween over to a sequence; null when it is unknown or already nested.
    std::unique_ptr<TweenCore> TakeForSequence(uint64_t id);
    // Registers a tween that lives inside a sequence, so handles to it resolve.
    void RegisterNested(TweenCore& tween);

    // Ends a tween: at its end state with its completion callback when `complete`, else where
    // it is. Returns false for unknown or nested tweens.
    bool Kill(uint64_t id, bool complete);
    // Ends every tween animating the target; with `wholeObject` a scene object stands for its
    // components too.
    int KillTarget(const Object* target, bool wholeObject, bool complete);
    void KillAll(bool complete);
    bool IsTweening(const Object* target, bool wholeObject) const;
    size_t ActiveCount() const;

    SystemOrder Order() const override { return SystemOrder::Tweens; }
    void OnAnimate() override;
    // Tweens without a target end with the scene; the others end with their targets.
    void OnSceneUnload() override;

private:
    void Finish(TweenCore& tween, bool complete);
    void Forget(TweenCore& tween);
    void Compact();

    std::vector<std::unique_ptr<TweenCore>> running_;
    std::unordered_map<uint64_t, TweenCore*> byId_;
    uint64_t nextId_;
};

} // namespace eng
