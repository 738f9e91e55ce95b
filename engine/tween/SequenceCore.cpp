#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"

namespace eng {

void SequenceCore::Insert(float at, std::unique_ptr<TweenCore> tween) {
    if (!tween) return;
    if (tween->loops < 0) {
        Log::Warning("A sequence cannot hold an endless tween; it plays once in the sequence");
        tween->loops = 1;
    }
    tween->nested = true;
    at = std::max(0.0f, at) + tween->delay;
    tween->delay = 0;
    lastStart_ = at;
    end_ = std::max(end_, at + tween->FullDuration());
    duration = std::max(duration, end_);
    entries_.push_back({at, std::move(tween), {}, -1, false});
}

void SequenceCore::AppendInterval(float seconds) {
    end_ += std::max(0.0f, seconds);
    duration = std::max(duration, end_);
}

void SequenceCore::InsertCallback(float at, std::function<void()> callback) {
    at = std::max(0.0f, at);
    duration = std::max(duration, at);
    entries_.push_back({at, nullptr, std::move(callback), -1, false});
}

bool SequenceCore::Animates(ObjectId object, bool wholeObject) const {
    if (TweenCore::Animates(object, wholeObject)) return true;
    for (const Entry& e : entries_)
        if (e.tween && e.tween->Animates(object, wholeObject)) return true;
    return false;
}

void SequenceCore::ForEach(const std::function<void(TweenCore&)>& visit) {
    visit(*this);
    for (Entry& e : entries_)
        if (e.tween) e.tween->ForEach(visit);
}

void SequenceCore::Rewind() {
    // Back to the start in reverse order, so the first tween's start values win.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->tween && it->shownTime > 0) it->tween->GotoTime(0);
        it->shownTime = it->tween && it->tween->started ? 0 : -1;
        it->fired = false;
        if (it->tween) it->tween->completed = false;
    }
}

void SequenceCore::Render(float loopTime, int loopIndex) {
    if (loopIndex != lastLoop_) {
        if (lastLoop_ >= 0 && loopType == LoopType::Restart) Rewind();
        lastLoop_ = loopIndex;
    }
    const float time = duration > 0 ? duration * Easing::Evaluate(ease, loopTime / duration) : 0;
    // Index loop: a callback may add to nothing here, but it may kill this sequence.
    for (size_t i = 0; i < entries_.size() && !killed; ++i) {
        Entry& e = entries_[i];
        if (!e.tween) {
            if (!e.fired && time >= e.at) {
                e.fired = true;
                if (e.callback) e.callback();
            }
            continue;
        }
        TweenCore& t = *e.tween;
        if (t.killed || !t.TargetAlive()) continue;
        const float full = t.FullDuration();
        const float local = std::min(time - e.at, full);
        if (local < 0) {
            // Not reached yet, or left behind by a backwards loop: show its start once.
            if (e.shownTime > 0) t.GotoTime(0);
            if (e.shownTime >= 0) e.shownTime = 0;
            t.completed = false;
            continue;
        }
        // Tweens whose stretch is over are left alone, so they do not fight what comes later.
        if (local == e.shownTime) continue;
        e.shownTime = local;
        t.GotoTime(local);
        if (t.onUpdate) t.onUpdate();
        if (local >= full && !t.completed) {
            t.completed = true;
            if (t.onComplete) t.onComplete();
        } else if (local < full) {
            t.completed = false;
        }
    }
}

} // namespace eng
