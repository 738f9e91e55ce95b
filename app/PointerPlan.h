#pragma once
#include <deque>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Vec2.h"

namespace app {

// Gestures laid out over the coming frames the way a finger makes them: each event goes into the
// engine's input queue before the frame it belongs to, so the game sees nothing it would not see
// from a person.
class PointerPlan {
public:
    // A press at `frame` and a release `hold` frames later, on one spot.
    void Tap(eng::Vec2 at, int frame, int hold = 1);
    // Press at `from`, move to `to` in `moves` even steps, one a frame, release there.
    void Drag(eng::Vec2 from, eng::Vec2 to, int frame, int moves);
    // Press at the first point, one move a frame through the others, release at the last.
    void Stroke(const std::vector<eng::Vec2>& points, int frame);

    // Injects the events due by `frame`.
    void BeforeFrame(int frame);
    bool Done() const { return steps_.empty(); }
    // Whether the next event is a press due by `frame`: a finger about to touch the screen.
    bool PressDue(int frame) const;
    // Drops every event not yet injected.
    void Clear() { steps_.clear(); }
    // The frame after the last planned event (or `frame` with nothing planned).
    int EndFrame(int frame) const;

private:
    struct Step {
        int frame;
        eng::InputEvent::Type type;
        eng::Vec2 at;
    };
    void Add(int frame, eng::InputEvent::Type type, eng::Vec2 at);
    std::deque<Step> steps_;
};

} // namespace app
