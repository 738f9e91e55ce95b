/*
 * Builds a timeline through a handle that looks up its core on each call. Without a sequence core,
 * the calls change nothing but still return the handle for chaining. Put moves a tween's ownership
 * from the tween system into the core.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

SequenceCore* Sequence::sequence() const {
    return dynamic_cast<SequenceCore*>(core());
}

void Sequence::Put(float at, Tween tween) {
    SequenceCore* s = sequence();
    if (!s) return;
    if (s->started) {
        Log::Warning("A sequence that has begun takes no more tweens");
        return;
    }
    // A sequence cannot own itself.
    if (tween.id() == id()) return;
    auto taken = TweenSystem::Get().TakeForSequence(tween.id());
    if (!taken) {
        Log::Warning("A tween that has ended or already belongs to a sequence cannot join another");
        return;
    }
    // Taken before the move empties the pointer; the tween itself stays at the same address.
    TweenCore& nested = *taken;
    s->Insert(at, std::move(taken));
    TweenSystem::Get().RegisterNested(nested);
}

Sequence& Sequence::Append(Tween tween) {
    if (SequenceCore* s = sequence()) Put(s->end(), tween);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // The last start includes that tween's delay: inserted at 2 with delay 0.5, it is joined at
    // 2.5.
    if (SequenceCore* s = sequence()) Put(s->lastStart(), tween);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    Put(at, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = sequence()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Callbacks do not move the end.
    if (SequenceCore* s = sequence()) s->InsertCallback(s->end(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (SequenceCore* s = sequence()) s->InsertCallback(at, std::move(callback));
    return *this;
}

} // namespace eng
