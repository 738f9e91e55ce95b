#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace eng {

// A flat ribbon through a list of world points, turned to face the camera; closed back to its
// first point when `loop` is on. Starts with no points.
class LineRenderer final : public Component {
public:
    int positionCount() const { return static_cast<int>(points_.size()); }
    // New points are added at the origin; points past the count are dropped.
    void SetPositionCount(int count);
    void SetPosition(int index, Vec3 point);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { points_ = std::move(points); }
    const std::vector<Vec3>& positions() const { return points_; }

    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void SetWidth(float width) { startWidth_ = endWidth_ = width; }
    void SetWidths(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::vector<Vec3> points_;
    bool loop_ = false;
    float startWidth_ = 0.3f, endWidth_ = 0.3f;
    Color color_{1, 1, 1, 1};
};

} // namespace eng
