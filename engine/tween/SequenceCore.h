#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace eng {

// A timeline of tweens and callbacks. Each tween runs over its own stretch of the timeline and
// reads its start values when the timeline first reaches it, so an appended tween starts from
// where the one before left off.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // Puts the tween on the timeline at `at` (its own delay moves it later).
    void Insert(float at, std::unique_ptr<TweenCore> tween);
    void InsertCallback(float at, std::function<void()> callback);
    void AppendInterval(float seconds);
    // Where Append puts the next tween, and where Join puts it (the start of the last one).
    float end() const { return end_; }
    float lastStart() const { return lastStart_; }

    bool Animates(ObjectId object, bool wholeObject) const override;
    void ForEach(const std::function<void(TweenCore&)>& visit) override;

protected:
    void Capture() override {}
    void Render(float loopTime, int loopIndex) override;

private:
    struct Entry {
        float at = 0;
        std::unique_ptr<TweenCore> tween;
        std::function<void()> callback;
        float shownTime = -1; // the tween time last shown, -1 before it started
        bool fired = false;
    };
    void Rewind();

    std::vector<Entry> entries_;
    float end_ = 0;
    float lastStart_ = 0;
    int lastLoop_ = -1;
};

} // namespace eng
