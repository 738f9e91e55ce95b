#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace app {

// How quick the bot's eye and hand are. `fast` looks ten times a second and moves at once, as a
// practised player at their best; `human` plays at a person's pace: a look at most every half
// second, a decision half a second to a second after it, a finger that travels about 800 pixels a
// second and holds a tap a tenth of a second, now and then a drop beside its target, and a
// second's read of each result window. Every wait a person's pace draws comes from the shared
// generator, so a seed still plays one game; the fast pace draws nothing.
class Pace {
public:
    enum class Kind { Fast, Human };

    static Pace Of(Kind kind) { return Pace(kind); }
    // "fast" or "human"; nothing for any other name.
    static std::optional<Kind> Named(const std::string& name);
    static const char* Name(Kind kind);

    Kind kind() const { return kind_; }
    const char* name() const { return Name(kind_); }

    // Frames between looks while nothing is planned, and with nothing to do on the board.
    int LookEvery() const;
    int IdleLook() const;
    // Frames after a gesture before the next look, so that items land and windows open first.
    int Settle() const;
    // The frame a gesture decided at `frame`'s look begins: at once, or after a person's thought.
    int Start(int frame) const;
    // Frames from the press of a tap to its release.
    int TapHold() const;
    // Frames a drag over `pixels` takes from the grab to the drop.
    int DragFrames(float pixels) const;
    // Where a drag aimed at `to` lets go: there, or (about one drag in twenty at a person's pace)
    // a thumb's width beside it.
    eng::Vec2 Drop(eng::Vec2 to) const;
    // The positions of a route drawn through `points`, one a frame.
    std::vector<eng::Vec2> Trace(const std::vector<eng::Vec2>& points) const;
    // Frames spent on a result window before its button is tapped.
    int ResultRead() const;
    // Whether the eye checks the screen again as the finger goes down: a person who decided on a
    // move a second ago does not tap into a result window that has opened meanwhile.
    bool LooksBeforeTouching() const { return human(); }

private:
    explicit Pace(Kind kind) : kind_(kind) {}
    bool human() const { return kind_ == Kind::Human; }
    Kind kind_;
};

} // namespace app
