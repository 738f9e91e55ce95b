#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenLerp.h"

namespace eng {

// Animates one value from where it is when the tween begins to an end value.
template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}

protected:
    void Capture() override {
        start_ = get_();
        if (relative) end_ = TweenAdd(start_, end_);
    }
    void Render(float loopTime, int) override {
        float p = duration > 0 ? Easing::Evaluate(ease, loopTime / duration) : 1.0f;
        set_(TweenLerp(start_, end_, p));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
};

// Runs a value through offsets from its start (a shake, a punch) and back to the start: the
// offsets are keyframes at equal steps of time, the first and last are zero. `snap` may round
// each offset (never the start, so the value ends exactly where it began).
template <class T>
class KeyframeTween final : public TweenCore {
public:
    using Offsets = std::function<std::vector<T>()>;
    KeyframeTween(std::function<T()> get, std::function<void(T)> set, Offsets offsets, std::function<T(T)> snap = {})
        : get_(std::move(get)), set_(std::move(set)), makeOffsets_(std::move(offsets)), snap_(std::move(snap)) {}

protected:
    void Capture() override {
        start_ = get_();
        offsets_ = makeOffsets_();
    }
    void Render(float loopTime, int) override {
        if (offsets_.size() < 2) return set_(start_);
        float p = duration > 0 ? Easing::Evaluate(ease, loopTime / duration) : 1.0f;
        float at = p * static_cast<float>(offsets_.size() - 1);
        size_t i = at <= 0 ? 0 : std::min(static_cast<size_t>(at), offsets_.size() - 2);
        T offset = TweenLerp(offsets_[i], offsets_[i + 1], at - static_cast<float>(i));
        set_(TweenAdd(start_, snap_ ? snap_(offset) : offset));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    Offsets makeOffsets_;
    std::function<T(T)> snap_;
    T start_{};
    std::vector<T> offsets_;
};

} // namespace eng
