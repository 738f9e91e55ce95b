#pragma once
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace eng {

class FlowGrid;

// The way to one goal from every walkable cell of a FlowGrid: the walking distance to the goal
// per cell (fast marching, so it grows evenly in every direction, not in eight steps), and from
// it the direction down that distance. When cells change (a wall put down or taken away) only
// the cells whose distance came through the changed ones are worked out again.
class FlowField {
public:
    // False when no walkable cell lies near the goal.
    bool Build(const FlowGrid& grid, Vec3 goal);
    // Mends the distances after `changed` cells of the grid changed walkability.
    void Repair(const FlowGrid& grid, const std::vector<int>& changed);

    // The walkable point the field leads to (the ground point nearest the goal asked for).
    Vec3 goal() const { return goal_; }
    int goalCell() const { return goalCell_; }
    // Walking distance from the cell's centre to the goal; infinity when none leads there.
    float Distance(int cell) const { return dist_[cell]; }
    bool Reaches(int cell) const;
    // The unit direction to walk from a ground point, blended between the nearest cell centres;
    // zero where no way leads on.
    Vec2 Direction(const FlowGrid& grid, float x, float z) const;
    // Walking distance from a ground point to the goal, infinity when none leads there.
    float Remaining(const FlowGrid& grid, float x, float z) const;
    // Cells worked out by the last Build or Repair (to see that a repair stayed local).
    int lastWork() const { return lastWork_; }

private:
    float Solve(const FlowGrid& grid, int cell) const;
    Vec2 CellDirection(const FlowGrid& grid, int cell) const;
    // Lowers distances outwards from the queued cells until nothing improves.
    void March(const FlowGrid& grid, std::vector<std::pair<float, int>>& heap);
    // Works out the cells' directions again, all or those around the cells given.
    void Directions(const FlowGrid& grid);
    void Directions(const FlowGrid& grid, const std::vector<int>& around);

    Vec3 goal_;
    Vec3 asked_;
    int goalCell_ = -1;
    std::vector<float> dist_;
    std::vector<Vec2> dir_;    // per cell, read by every agent every step
    std::vector<int> marched_; // cells whose distance the last march changed
    int lastWork_ = 0;
};

} // namespace eng
