#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vec2.h"

namespace app {

// The route the bot draws, in screen pixels: a loop that leaves the start ring, runs along the
// near side of the enemy bases and comes back to where it began. A route refused for touching
// something other than ground is drawn again a little elsewhere; one that runs out of budget is
// drawn again smaller.
class RouteSketch {
public:
    // The loop for the battle section of a state dump, at the current size and offset; with a
    // route hint on the screen (the dump's `tutorial.path`), the loop over its markers instead.
    std::vector<eng::Vec2> Points(const nlohmann::json& battle, const nlohmann::json& hint) const;
    // After a refused drawing: "wrong" moves the loop by a random amount, "tooFar" shrinks it.
    void Refused(const std::string& why);
    int tries() const { return tries_; }

private:
    static std::vector<eng::Vec2> Corners(const nlohmann::json& battle, eng::Vec2 start);
    static std::vector<eng::Vec2> Markers(const nlohmann::json& hint);
    float scale_ = 1.0f;
    eng::Vec2 shift_;
    int tries_ = 0;
};

} // namespace app
