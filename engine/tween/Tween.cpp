/*
 * Looks a tween up by its id whenever its state is needed, so a handle whose tween is gone falls
 * through to a no-op or a default result. Setters write into the one shared state, so copies of a
 * handle act on the same tween. Ending it goes through the tween system, which also drops the id
 * and runs callbacks.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

TweenCore* Tween::core() const {
    return id_ ? TweenSystem::Get().Find(id_) : nullptr;
}

bool Tween::IsActive() const {
    const TweenCore* c = core();
    return c && !c->killed;
}

bool Tween::IsPlaying() const {
    const TweenCore* c = core();
    return c && !c->killed && c->playing && !c->completed;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* c = core()) c->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenCore* c = core()) {
        // Negative counts are stored as -1 and 0 becomes 1, so -5 is endless and 0 still runs
        // once.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* c = core()) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (TweenCore* c = core()) c->realTime = realTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenCore* c = core()) c->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (TweenCore* c = core()) {
        c->target = target ? target->Id() : ObjectId{};
        c->owner = c->target;
        // The owner differs from the target only for a component on a scene object. A whole-object
        // kill compares the owner, so it also finds a fade on one of the object's graphics.
        if (auto* component = dynamic_cast<const Component*>(target); component && component->gameObject())
            c->owner = component->gameObject()->Id();
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenCore* c = core()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenCore* c = core()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenCore* c = core()) c->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (id_) TweenSystem::Get().Kill(id_, complete);
}

void Tween::Pause() {
    // This also freezes a running delay, since Advance returns before adding to elapsed.
    if (TweenCore* c = core()) c->playing = false;
}

void Tween::Play() {
    if (TweenCore* c = core()) c->playing = true;
}

float Tween::Duration(bool includeLoops) const {
    const TweenCore* c = core();
    if (!c) return 0;
    return includeLoops ? c->FullDuration() : c->duration;
}

WaitUntil Tween::WaitForCompletion() const {
    Tween self = *this;
    // The lambda keeps its own copy of the handle. A kill ends the wait as completion does; a
    // paused tween keeps it waiting.
    return WaitUntil{[self] { return !self.IsActive(); }};
}

} // namespace eng
