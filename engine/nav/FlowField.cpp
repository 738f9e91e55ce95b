/*
 * Works out, for one goal, how far the walkable cells of a grid have to walk to it and which way
 * to head. Build seeds a heap with the goal cell and March spreads distances outwards, each solved
 * from its neighbours; Directions then turns them into a unit vector per cell. Repair wipes what
 * leaned on closed cells and marches back in from the cells around, so the grid must be marked
 * again before it runs. Queries only read these arrays and need the grid the field was built on.
 */
#include "engine/nav/FlowField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/FlowGrid.h"

namespace eng {

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
// How far from the goal asked for its walkable cell may lie.
constexpr float kGoalRange = 32;

// Puts the shortest distance on top of the heap; equal distances fall back to the lower cell
// index, so the march runs in the same order each time.
bool Later(const std::pair<float, int>& a, const std::pair<float, int>& b) {
    return a.first > b.first || (a.first == b.first && a.second > b.second);
}
} // namespace

bool FlowField::Build(const FlowGrid& grid, Vec3 goal) {
    asked_ = goal;
    dist_.assign(static_cast<size_t>(grid.width()) * grid.height(), kInf);
    goalCell_ = grid.NearestWalkable(goal.x, goal.z, kGoalRange);
    lastWork_ = 0;
    marched_.clear();
    if (goalCell_ < 0) {
        dir_.assign(dist_.size(), Vec2{});
        return false;
    }
    const int g = goalCell_;
    // The goal point is kept where it was asked when its cell holds it, else the cell's centre.
    const bool inside = grid.CellAt(goal.x, goal.z) == g;
    goal_ = {inside ? goal.x : grid.CenterX(g), grid.groundY(g), inside ? goal.z : grid.CenterZ(g)};
    // The goal cell starts at the offset of its centre from the goal, not at zero: a goal 0.3
    // along x and 0.4 along z from the centre gives 0.5.
    dist_[g] = std::hypot(goal_.x - grid.CenterX(g), goal_.z - grid.CenterZ(g));
    std::vector<std::pair<float, int>> heap{{dist_[g], g}};
    March(grid, heap);
    Directions(grid);
    return true;
}

bool FlowField::Reaches(int cell) const {
    return cell >= 0 && cell < static_cast<int>(dist_.size()) && dist_[cell] < kInf;
}

// Takes the lower neighbour on each axis and finds when a front crossing both would reach the
// cell. With cells of 1 and neighbours at 3 and 3 it gives 0.5 * (6 + sqrt 2), about 3.71, where
// stepping along one axis would give 4.
float FlowField::Solve(const FlowGrid& grid, int c) const {
    const int w = grid.width(), x = c % w, z = c / w;
    float a = std::min(x > 0 ? dist_[c - 1] : kInf, x + 1 < w ? dist_[c + 1] : kInf);
    float b = std::min(z > 0 ? dist_[c - w] : kInf, z + 1 < grid.height() ? dist_[c + w] : kInf);
    if (a > b) std::swap(a, b);
    const float h = grid.cellSize();
    if (a == kInf) return kInf;
    // An axis that lags by a whole cell or more, or is infinite, adds nothing; below that the
    // root's argument stays positive.
    if (b - a >= h) return a + h;
    return 0.5f * (a + b + std::sqrt(2 * h * h - (b - a) * (b - a)));
}

void FlowField::March(const FlowGrid& grid, std::vector<std::pair<float, int>>& heap) {
    std::make_heap(heap.begin(), heap.end(), Later);
    const int w = grid.width(), hgt = grid.height();
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), Later);
        auto [d, c] = heap.back();
        heap.pop_back();
        // Improved cells are pushed again rather than moved within the heap, so an entry above the
        // cell's present distance is stale.
        if (d > dist_[c]) continue;
        ++lastWork_;
        const int x = c % w, z = c / w;
        const int next[4] = {x > 0 ? c - 1 : -1, x + 1 < w ? c + 1 : -1, z > 0 ? c - w : -1, z + 1 < hgt ? c + w : -1};
        for (int n : next) {
            if (n < 0 || n == goalCell_ || !grid.walkable(n)) continue;
            const float u = Solve(grid, n);
            if (u < dist_[n] - 1e-5f) {
                dist_[n] = u;
                marched_.push_back(n);
                heap.push_back({u, n});
                std::push_heap(heap.begin(), heap.end(), Later);
            }
        }
    }
}

void FlowField::Repair(const FlowGrid& grid, const std::vector<int>& changed) {
    if (changed.empty()) return;
    // Without a walkable goal cell there is nothing to march from, so the field is built afresh
    // from the point first asked for and may settle on another cell.
    if (goalCell_ < 0 || !grid.walkable(goalCell_)) {
        Build(grid, asked_);
        return;
    }
    lastWork_ = 0;
    const int w = grid.width(), hgt = grid.height();
    auto neighbours = [&](int c, int out[4]) {
        const int x = c % w, z = c / w;
        out[0] = x > 0 ? c - 1 : -1;
        out[1] = x + 1 < w ? c + 1 : -1;
        out[2] = z > 0 ? c - w : -1;
        out[3] = z + 1 < hgt ? c + w : -1;
    };
    // Cells whose distance came through a cell that is now closed lose it, and so on outwards.
    std::vector<int> lost, queue;
    // Opened cells had no distance to lose, so only closed ones start the spread; both go into
    // lost so that their surroundings seed the march.
    for (int c : changed) {
        if (dist_[c] < kInf && !grid.walkable(c)) queue.push_back(c);
        dist_[c] = kInf;
        lost.push_back(c);
    }
    for (size_t i = 0; i < queue.size(); ++i) {
        int next[4];
        neighbours(queue[i], next);
        for (int n : next) {
            if (n < 0 || n == goalCell_ || dist_[n] == kInf) continue;
            const float u = Solve(grid, n);
            // A distance that the remaining neighbours can no longer account for, beyond rounding,
            // leaned on a lost cell and goes too.
            if (u > dist_[n] * (1 + 1e-5f) + 1e-5f) {
                dist_[n] = kInf;
                queue.push_back(n);
                lost.push_back(n);
            }
        }
    }
    // The cells still holding a distance around them march it back in (and through opened cells).
    std::vector<std::pair<float, int>> heap;
    for (int c : lost) {
        int next[4];
        neighbours(c, next);
        for (int n : next)
            if (n >= 0 && dist_[n] < kInf) heap.push_back({dist_[n], n});
    }
    marched_ = lost;
    March(grid, heap);
    Directions(grid, marched_);
}

void FlowField::Directions(const FlowGrid& grid) {
    dir_.assign(dist_.size(), Vec2{});
    for (int c = 0; c < static_cast<int>(dist_.size()); ++c) dir_[c] = CellDirection(grid, c);
}

void FlowField::Directions(const FlowGrid& grid, const std::vector<int>& around) {
    // A cell's direction comes from its neighbours' distances: theirs change with it.
    const int w = grid.width(), n = static_cast<int>(dist_.size());
    // At a row's end c - 1 or c + 1 falls in another row; that cell is merely worked out again.
    for (int c : around)
        for (int k : {c, c - 1, c + 1, c - w, c + w})
            if (k >= 0 && k < n) dir_[k] = CellDirection(grid, k);
}

Vec2 FlowField::CellDirection(const FlowGrid& grid, int c) const {
    const float d = dist_[c];
    if (d == kInf) return {};
    if (c == goalCell_) {
        Vec2 to{goal_.x - grid.CenterX(c), goal_.z - grid.CenterZ(c)};
        float len = to.Length();
        return len > 1e-6f ? to / len : Vec2{};
    }
    const int w = grid.width(), x = c % w, z = c / w;
    // Signed drop towards the lower neighbour on one axis, zero when neither is lower. Drops of
    // 0.6 towards lower x and 0.8 towards higher z give (-0.6, 0.8).
    auto axis = [&](float lower, float higher) {
        const float m = std::min(lower, higher);
        if (!(m < d)) return 0.0f;
        return lower < higher ? -(d - lower) : d - higher;
    };
    Vec2 g{axis(x > 0 ? dist_[c - 1] : kInf, x + 1 < w ? dist_[c + 1] : kInf),
           axis(z > 0 ? dist_[c - w] : kInf, z + 1 < grid.height() ? dist_[c + w] : kInf)};
    float len = g.Length();
    return len > 1e-9f ? g / len : Vec2{};
}

Vec2 FlowField::Direction(const FlowGrid& grid, float x, float z) const {
    const int own = grid.CellAt(x, z);
    if (!Reaches(own)) return {};
    // Bilinear over the four centres around the point, leaving out cells that lead nowhere.
    // The point lies on the grid, so fx and fz are above -1: flooring is a shift and a cut.
    const float fx = (x - grid.minX()) * grid.inverseCellSize() - 0.5f;
    const float fz = (z - grid.minZ()) * grid.inverseCellSize() - 0.5f;
    // At 0.2 cells from the grid's lower edge fx is -0.3, so x0 is -1 and tx is 0.7, and the
    // missing column is left out.
    const int x0 = static_cast<int>(fx + 1) - 1, z0 = static_cast<int>(fz + 1) - 1;
    const float tx = fx - x0, tz = fz - z0;
    const int w = grid.width(), c = z0 * w + x0;
    const bool left = x0 >= 0, right = x0 + 1 < w, low = z0 >= 0, high = z0 + 1 < grid.height();
    Vec2 sum;
    auto add = [&](bool on, int k, float wgt) {
        if (on && dist_[k] != kInf) sum += dir_[k] * wgt;
    };
    add(low && left, c, (1 - tx) * (1 - tz));
    add(low && right, c + 1, tx * (1 - tz));
    add(high && left, c + w, (1 - tx) * tz);
    add(high && right, c + w + 1, tx * tz);
    float len = sum.Length();
    // Normalising makes up for the weights left out; when the directions cancel, the cell's own
    // decides.
    if (len > 1e-4f) return sum / len;
    return dir_[own];
}

float FlowField::Remaining(const FlowGrid& grid, float x, float z) const {
    const int own = grid.CellAt(x, z);
    if (!Reaches(own)) return kInf;
    const float straight = std::hypot(goal_.x - x, goal_.z - z);
    if (own == goalCell_) return straight;
    // The cell's distance, corrected by how far the point stands from the cell's centre along
    // the way down.
    Vec2 dir = dir_[own];
    float along = (x - grid.CenterX(own)) * dir.x + (z - grid.CenterZ(own)) * dir.y;
    // No walk is shorter than the straight line, so the corrected distance never drops below it.
    return std::max(dist_[own] - along, straight);
}

} // namespace eng
