#include "app/RouteSketch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"

namespace app {

namespace {
// One recorded move a frame: short enough that the route's minimum step is met smoothly.
constexpr float kStepPixels = 9.0f;
// How far in front of a base's foot the route runs, so the cars pass it within gun range
// without driving into the building.
constexpr float kBaseClearance = 70.0f;
// Without enemy bases to pass: a circle of this radius above the start.
constexpr float kLoopRadius = 150.0f;

bool ReadPoint(const nlohmann::json& j, eng::Vec2& out) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

void AddSegment(std::vector<eng::Vec2>& out, eng::Vec2 a, eng::Vec2 b) {
    const int steps = std::max(1, static_cast<int>(std::ceil((b - a).Length() / kStepPixels)));
    for (int i = 1; i <= steps; ++i) out.push_back(a + (b - a) * (static_cast<float>(i) / steps));
}
} // namespace

// The turning points of the loop, the start not included: beside the outermost enemy bases on
// the near side, or round a circle above the start when the level shows none.
std::vector<eng::Vec2> RouteSketch::Corners(const nlohmann::json& battle, eng::Vec2 start) {
    std::vector<eng::Vec2> bases;
    if (auto it = battle.find("enemyBases"); it != battle.end() && it->is_array())
        for (const auto& b : *it) {
            eng::Vec2 p;
            if (b.contains("screen") && ReadPoint(b["screen"], p)) bases.push_back(p);
        }
    std::vector<eng::Vec2> corners;
    if (bases.empty()) {
        const eng::Vec2 centre = start + eng::Vec2{0, kLoopRadius};
        for (int i = 1; i < 12; ++i) {
            const float a = -1.5707963f + 6.2831853f * static_cast<float>(i) / 12.0f;
            corners.push_back(centre + eng::Vec2{std::cos(a), std::sin(a)} * kLoopRadius);
        }
        return corners;
    }
    std::sort(bases.begin(), bases.end(), [](eng::Vec2 a, eng::Vec2 b) { return a.x < b.x; });
    // Out past the left base, along the front of every base, back from past the right one.
    for (size_t i = 0; i < bases.size(); ++i) {
        const float side = i == 0 ? -kBaseClearance : (i + 1 == bases.size() ? kBaseClearance : 0.0f);
        corners.push_back(bases[i] + eng::Vec2{side, -kBaseClearance});
    }
    if (bases.size() == 1) corners.push_back(bases[0] + eng::Vec2{kBaseClearance, -kBaseClearance});
    return corners;
}

// The hint's markers in their order, as a new player follows them.
std::vector<eng::Vec2> RouteSketch::Markers(const nlohmann::json& hint) {
    std::vector<eng::Vec2> out;
    if (!hint.contains("markers") || !hint["markers"].is_array()) return out;
    for (const auto& m : hint["markers"]) {
        eng::Vec2 p;
        if (m.contains("screen") && ReadPoint(m["screen"], p)) out.push_back(p);
    }
    return out;
}

std::vector<eng::Vec2> RouteSketch::Points(const nlohmann::json& battle, const nlohmann::json& hint) const {
    eng::Vec2 start;
    const nlohmann::json& path = battle.contains("path") ? battle["path"] : nlohmann::json::object();
    if (!path.contains("start") || !ReadPoint(path["start"], start)) return {};
    std::vector<eng::Vec2> out{start};
    eng::Vec2 last = start;
    const std::vector<eng::Vec2> markers = Markers(hint);
    const bool guided = !markers.empty();
    for (eng::Vec2 c : guided ? markers : Corners(battle, start)) {
        // The markers are drawn through as they are; a loop of our own may be moved and shrunk.
        const eng::Vec2 p = guided ? c : start + (c - start) * scale_ + shift_;
        AddSegment(out, last, p);
        last = p;
    }
    AddSegment(out, last, start);
    return out;
}

void RouteSketch::Refused(const std::string& why) {
    ++tries_;
    if (why == "tooFar") {
        scale_ *= 0.8f;
        return;
    }
    // Touched a building or a rock: try a nearby line, a little wider each time, and now and
    // then a smaller loop, which crosses less of the field.
    if (tries_ % 4 == 0) scale_ *= 0.85f;
    const float reach = 12.0f * static_cast<float>(std::min(tries_, 6));
    shift_ = eng::Vec2{eng::Random::Range(-reach, reach), eng::Random::Range(-reach, reach)};
}

} // namespace app
