#include "app/Pace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace app {

namespace {
constexpr float kFramesPerSecond = 60.0f;

// The quick bot: a look a tenth of a second, a third of a second while the board offers nothing
// (drops arrive slower than that, and each look reads the whole state), a short pause after each
// gesture, and drags of a few moves past the drag threshold.
constexpr int kFastLook = 6;
constexpr int kFastIdleLook = 20;
constexpr int kFastSettle = 8;
constexpr int kFastDragMoves = 4;

// A person: half a second between looks at the least, a decision 0.5 to 1.0 s after the look.
constexpr int kHumanLook = 30;
constexpr int kThinkMin = 30;
constexpr int kThinkMax = 60;
constexpr int kHumanSettle = 12;
constexpr int kTapHold = 6;
// A finger flicking an item across the board, and one tracing a loop on the ground: a careful
// trace goes about half as fast.
constexpr float kDragPixelsPerSecond = 800.0f;
constexpr float kTracePixelsPerSecond = 400.0f;
// About one drag in twenty lets go 30 to 50 px off its target, as a thumb does.
constexpr float kMissChance = 0.05f;
constexpr float kMissMin = 30.0f;
constexpr float kMissMax = 50.0f;
constexpr int kResultRead = 60;
} // namespace

std::optional<Pace::Kind> Pace::Named(const std::string& name) {
    if (name == "fast") return Kind::Fast;
    if (name == "human") return Kind::Human;
    return std::nullopt;
}

const char* Pace::Name(Kind kind) {
    return kind == Kind::Human ? "human" : "fast";
}

int Pace::LookEvery() const {
    return human() ? kHumanLook : kFastLook;
}

int Pace::IdleLook() const {
    return human() ? kHumanLook : kFastIdleLook;
}

int Pace::Settle() const {
    return human() ? kHumanSettle : kFastSettle;
}

int Pace::Start(int frame) const {
    return human() ? frame + eng::Random::Range(kThinkMin, kThinkMax + 1) : frame;
}

int Pace::TapHold() const {
    return human() ? kTapHold : 1;
}

int Pace::DragFrames(float pixels) const {
    if (!human()) return kFastDragMoves;
    const int frames = static_cast<int>(std::ceil(pixels / kDragPixelsPerSecond * kFramesPerSecond));
    // A move or two past the drag threshold even for the shortest drag.
    return std::max(kFastDragMoves, frames);
}

eng::Vec2 Pace::Drop(eng::Vec2 to) const {
    if (!human() || eng::Random::Value() >= kMissChance) return to;
    const float angle = eng::Random::Range(0.0f, 6.2831853f);
    const float off = eng::Random::Range(kMissMin, kMissMax);
    return to + eng::Vec2{std::cos(angle), std::sin(angle)} * off;
}

std::vector<eng::Vec2> Pace::Trace(const std::vector<eng::Vec2>& points) const {
    if (!human() || points.size() < 2) return points;
    // The finger's place at each frame, walking the drawn line at the tracing speed.
    const float step = kTracePixelsPerSecond / kFramesPerSecond;
    std::vector<eng::Vec2> out{points.front()};
    float carried = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const eng::Vec2 a = points[i - 1], b = points[i];
        const float length = eng::Vec2::Distance(a, b);
        float along = step - carried;
        for (; along <= length; along += step) out.push_back(eng::Vec2::Lerp(a, b, along / length));
        carried = length - (along - step);
    }
    if (!(out.back() == points.back())) out.push_back(points.back());
    return out;
}

int Pace::ResultRead() const {
    return human() ? kResultRead : 0;
}

} // namespace app
