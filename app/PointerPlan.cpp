/*
 * Turns gestures into a queue of pointer events stamped with frames, which BeforeFrame drains from
 * the front into the engine's input. The queue is not sorted, so a new gesture should start no
 * earlier than the last planned step, as EndFrame ensures; otherwise its events wait behind later
 * ones.
 */
#include "app/PointerPlan.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace app {

namespace {
using Type = eng::InputEvent::Type;
} // namespace

void PointerPlan::Add(int frame, Type type, eng::Vec2 at) {
    steps_.push_back({frame, type, at});
}

void PointerPlan::Tap(eng::Vec2 at, int frame, int hold) {
    Add(frame, Type::PointerDown, at);
    Add(frame + std::max(1, hold), Type::PointerUp, at);
}

void PointerPlan::Drag(eng::Vec2 from, eng::Vec2 to, int frame, int moves) {
    // At least one move, which also keeps the division below from zero. With 4 moves from frame
    // 10, the press is at 10, moves at 11 to 14, the release at 15.
    moves = std::max(1, moves);
    Add(frame, Type::PointerDown, from);
    for (int i = 1; i <= moves; ++i)
        Add(frame + i, Type::PointerMove, from + (to - from) * (static_cast<float>(i) / moves));
    Add(frame + moves + 1, Type::PointerUp, to);
}

void PointerPlan::Stroke(const std::vector<eng::Vec2>& points, int frame) {
    if (points.empty()) return;
    Add(frame, Type::PointerDown, points.front());
    for (size_t i = 1; i < points.size(); ++i) Add(frame + static_cast<int>(i), Type::PointerMove, points[i]);
    // A single point still gets its release one frame after the press.
    Add(frame + static_cast<int>(points.size()), Type::PointerUp, points.back());
}

void PointerPlan::BeforeFrame(int frame) {
    while (!steps_.empty() && steps_.front().frame <= frame) {
        eng::Input::InjectPointer(steps_.front().type, steps_.front().at);
        steps_.pop_front();
    }
}

bool PointerPlan::PressDue(int frame) const {
    return !steps_.empty() && steps_.front().type == Type::PointerDown && steps_.front().frame <= frame;
}

int PointerPlan::EndFrame(int frame) const {
    return steps_.empty() ? frame : std::max(frame, steps_.back().frame + 1);
}

} // namespace app
