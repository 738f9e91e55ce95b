#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace eng {

class SequenceCore;

// A handle to a timeline of tweens: Append puts a tween after everything so far, Join runs it
// together with the tween appended last, Insert puts it at a time. A tween handed to a sequence
// belongs to it from then on: it plays on the sequence's clock and ends with it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(uint64_t id) : Tween(id) {}

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    SequenceCore* sequence() const;
    void Put(float at, Tween tween);
};

} // namespace eng
