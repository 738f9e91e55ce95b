/*
 * Owns the free-standing tweens in running_ and resolves ids, nested ones included, through raw
 * pointers in byId_. Each animate step advances the tweens that existed when it began, then
 * removes the dead ones. Ending a tween is split in two: Forget marks it killed and drops its ids
 * at once, while the object stays in running_ until Compact. That lets callbacks kill or add
 * tweens in the middle of a pass.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace eng {

// Ids start from the engine's serial, so a handle kept from an earlier engine finds nothing.
TweenSystem::TweenSystem() : nextId_(Engine::Get().FirstHandleId()) {}

TweenSystem& TweenSystem::Get() {
    return Engine::Get().Service<TweenSystem>();
}

uint64_t TweenSystem::Add(std::unique_ptr<TweenCore> tween) {
    tween->id = nextId_++;
    // The raw pointer stays valid when running_ grows, because only the unique_ptr moves, not the
    // tween.
    byId_[tween->id] = tween.get();
    running_.push_back(std::move(tween));
    return running_.back()->id;
}

TweenCore* TweenSystem::Find(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

std::unique_ptr<TweenCore> TweenSystem::TakeForSequence(uint64_t id) {
    for (auto& t : running_)
        if (t && t->id == id && !t->killed && !t->completed) {
            // The move leaves a null slot in running_, so loops over it test for null until
            // Compact drops the slot. The byId_ entry stays, so existing handles still resolve.
            std::unique_ptr<TweenCore> taken = std::move(t);
            // It starts over on the sequence's clock.
            taken->elapsed = 0;
            taken->started = false;
            return taken;
        }
    return nullptr;
}

void TweenSystem::RegisterNested(TweenCore& tween) {
    // A tween taken over from running_ keeps its id; only one that never had an id gets a new one.
    if (tween.id == 0) tween.id = nextId_++;
    byId_[tween.id] = &tween;
}

bool TweenSystem::Kill(uint64_t id, bool complete) {
    TweenCore* t = Find(id);
    if (!t) return false;
    if (t->nested) {
        Log::Warning("A tween inside a sequence ends with its sequence; kill the sequence instead");
        return false;
    }
    Finish(*t, complete);
    return true;
}

int TweenSystem::KillTarget(const Object* target, bool whole, bool complete) {
    if (!target) return 0;
    const ObjectId id = target->Id();
    // Ids are gathered first because callbacks run by Finish can add tweens and reallocate
    // running_. Each id is looked up again, since an earlier callback may already have ended that
    // tween.
    std::vector<uint64_t> hit;
    for (auto& t : running_)
        if (t && !t->killed && !t->completed && t->Animates(id, whole)) hit.push_back(t->id);
    int count = 0;
    for (uint64_t h : hit)
        if (TweenCore* t = Find(h); t && !t->killed) {
            Finish(*t, complete);
            ++count;
        }
    return count;
}

void TweenSystem::KillAll(bool complete) {
    std::vector<uint64_t> ids;
    for (auto& t : running_)
        if (t && !t->killed) ids.push_back(t->id);
    for (uint64_t id : ids)
        if (TweenCore* t = Find(id)) Finish(*t, complete);
}

bool TweenSystem::IsTweening(const Object* target, bool whole) const {
    if (!target) return false;
    for (auto& t : running_)
        if (t && !t->killed && !t->completed && t->Animates(target->Id(), whole)) return true;
    return false;
}

size_t TweenSystem::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(running_.begin(), running_.end(), [](auto& t) { return t && !t->killed && !t->completed; }));
}

void TweenSystem::Finish(TweenCore& t, bool complete) {
    if (t.killed) return;
    // When the target is gone there is nothing to render, so the tween ends without onComplete;
    // onKill still runs.
    if (complete && !t.completed && t.TargetAlive()) {
        float end = t.FullDuration();
        // An endless tween completes at the end of the loop it is in.
        if (end == kEndless) end = t.duration;
        t.GotoTime(end);
        t.completed = true;
        // The ids go before the callback runs, so inside it the handle already reads as inactive
        // and killing it again does nothing.
        Forget(t);
        if (t.onComplete) t.onComplete();
    } else {
        Forget(t);
    }
    if (t.onKill) t.onKill();
}

void TweenSystem::Forget(TweenCore& t) {
    t.killed = true;
    // A sequence passes its contained tweens here too, so handles to them stop resolving along
    // with it.
    t.ForEach([this](TweenCore& each) { byId_.erase(each.id); });
}

void TweenSystem::OnAnimate() {
    // Tweens made during this pass wait for the next frame.
    const size_t count = running_.size();
    // Indexing instead of iterators survives a callback that adds a tween and reallocates
    // running_.
    for (size_t i = 0; i < count; ++i) {
        TweenCore* t = running_[i].get();
        if (!t || t->killed) continue;
        // Checked before advancing, so a tween never renders to a lost target here. No callbacks
        // run in this case.
        if (!t->TargetAlive()) {
            Forget(*t);
            continue;
        }
        t->Advance(t->realTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        // If onComplete killed the tween itself, Finish has already run onKill, and the killed
        // test prevents a second call.
        if (t->completed && !t->killed) {
            Forget(*t);
            if (t->onKill) t->onKill();
        }
    }
    Compact();
}

void TweenSystem::Compact() {
    running_.erase(std::remove_if(running_.begin(), running_.end(), [](auto& t) { return !t || t->killed; }),
                   running_.end());
}

void TweenSystem::OnSceneUnload() {
    // These are dropped without callbacks. Tweens with a target are left for OnAnimate, which ends
    // them once the target no longer resolves.
    for (auto& t : running_)
        if (t && !t->killed && t->target.IsNull()) Forget(*t);
    Compact();
}

} // namespace eng
