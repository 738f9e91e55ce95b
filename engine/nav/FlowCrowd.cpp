#include "engine/nav/FlowCrowd.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace eng {

namespace {
constexpr float kArrival = 0.1f;
// An agent off the walkable cells looks this far for the way back, and walks it at least this fast.
constexpr float kEscapeRange = 16;
constexpr float kEscapeSpeed = 2;
// Of the overlap with its neighbours an agent is pushed out by this part per step, at most this
// part of its radius: crowds settle over a few steps instead of jittering.
constexpr float kRelax = 0.5f;
constexpr float kMaxPush = 0.5f;
// The neighbour grid may hold this many cells per agent before its cells grow.
constexpr size_t kCellsPerAgent = 16;

float Weight(const FlowCrowd::Agent& a) {
    return 1 + 3 * (99 - Mathf::Clamp(a.priority, 0, 99)) / 99.0f;
}

// Two agents on the same spot part along a direction fixed by who they are.
Vec2 Apart(int i, int j) {
    float angle = static_cast<float>((i * 7919 + j * 104729) % 6283) * 0.001f;
    return {std::cos(angle), std::sin(angle)};
}
} // namespace

void FlowCrowd::SetGround(const dtNavMesh& mesh, float cellSize) {
    grid_.Build(mesh, cellSize);
    fields_.clear();
    for (Agent& a : agents_) {
        a.field = -1;
        a.escape = -1;
    }
}

void FlowCrowd::GroundChanged(const dtNavMesh& mesh, float minX, float minZ, float maxX, float maxZ) {
    if (!grid_.built()) return;
    std::vector<int> changed = grid_.Refresh(mesh, grid_.CellsOf(minX, minZ, maxX, maxZ));
    if (changed.empty()) return;
    for (auto& f : fields_)
        if (f) f->Repair(grid_, changed);
    for (Agent& a : agents_) a.escape = -1;
}

int FlowCrowd::FindField(Vec3 goal) const {
    const int cell = grid_.NearestWalkable(goal.x, goal.z, 32);
    if (cell < 0) return -1;
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i] && fields_[i]->goalCell() == cell) return static_cast<int>(i);
    return -1;
}

int FlowCrowd::FieldTo(Vec3 goal) {
    if (int found = FindField(goal); found >= 0) return found;
    auto f = std::make_unique<FlowField>();
    if (!f->Build(grid_, goal)) return -1;
    for (size_t i = 0; i < fields_.size(); ++i)
        if (!fields_[i]) {
            fields_[i] = std::move(f);
            return static_cast<int>(i);
        }
    fields_.push_back(std::move(f));
    return static_cast<int>(fields_.size()) - 1;
}

void FlowCrowd::DropUnusedFields() {
    std::vector<char> used(fields_.size(), 0);
    for (const Agent& a : agents_)
        if (a.field >= 0) used[a.field] = 1;
    for (size_t i = 0; i < fields_.size(); ++i)
        if (!used[i]) fields_[i].reset();
}

int FlowCrowd::fieldCount() const {
    return static_cast<int>(std::count_if(fields_.begin(), fields_.end(), [](const auto& f) { return f != nullptr; }));
}

int FlowCrowd::Add(const Agent& a) {
    agents_.push_back(a);
    return count() - 1;
}

void FlowCrowd::Remove(int index) {
    agents_[index] = agents_.back();
    agents_.pop_back();
}

float FlowCrowd::RemainingDistance(int index) const {
    const Agent& a = agents_[index];
    if (a.field < 0) return std::numeric_limits<float>::infinity();
    const FlowField& f = *fields_[a.field];
    if (a.arrived || a.stopped) return std::hypot(a.position.x - f.goal().x, a.position.z - f.goal().z);
    return f.Remaining(grid_, a.position.x, a.position.z);
}

void FlowCrowd::Step(float dt) {
    if (dt <= 0 || agents_.empty() || !grid_.built()) return;
    from_.resize(agents_.size());
    for (size_t i = 0; i < agents_.size(); ++i) {
        from_[i] = agents_[i].position;
        Walk(agents_[i], dt);
    }
    Separate();
    for (size_t i = 0; i < agents_.size(); ++i) {
        Agent& a = agents_[i];
        if (a.stopped) continue;
        // One finding its way back onto the walkable cells is not pushed about meanwhile: the
        // crowd could press it deeper into what it is leaving.
        if (Open(from_[i].x, from_[i].z)) {
            a.position.x += push_[i].x;
            a.position.z += push_[i].y;
        }
        KeepOnGround(a, from_[i]);
        if (a.field >= 0 && !a.arrived) {
            const Vec3 g = fields_[a.field]->goal();
            const float dx = a.position.x - g.x, dz = a.position.z - g.z, stop = std::max(a.stoppingDistance, kArrival);
            if (dx * dx + dz * dz <= stop * stop) {
                // A hard stop, so the agent stands at its stopping distance rather than coasting in.
                a.arrived = true;
                a.velocity = {};
            }
        }
    }
}

void FlowCrowd::Walk(Agent& a, float dt) {
    if (a.stopped) {
        a.velocity = {};
        return;
    }
    const Vec3 p = a.position;
    Vec2 desired;
    if (!Open(p.x, p.z)) {
        // Off the walkable cells (a wall came down here): back to the nearest walkable one.
        if (!grid_.walkable(a.escape)) a.escape = grid_.NearestWalkable(p.x, p.z, kEscapeRange);
        if (a.escape >= 0) {
            Vec2 to{grid_.CenterX(a.escape) - p.x, grid_.CenterZ(a.escape) - p.z};
            float len = to.Length();
            if (len > 1e-4f) desired = to * (std::max(a.speed, kEscapeSpeed) / len);
        }
    } else if (a.field >= 0 && !a.arrived) {
        const FlowField& f = *fields_[a.field];
        float speed = a.speed;
        // Slowing over the last two radii, so the agent comes to the goal instead of circling it.
        const float gx = f.goal().x - p.x, gz = f.goal().z - p.z, left2 = gx * gx + gz * gz;
        if (left2 < 4 * a.radius * a.radius) speed *= std::max(std::sqrt(left2) / (2 * a.radius), 0.1f);
        desired = f.Direction(grid_, p.x, p.z) * speed;
    }
    Vec2 dv = desired - a.velocity;
    const float maxDv = a.acceleration * dt, len = dv.Length();
    if (len > maxDv && len > 0) dv *= maxDv / len;
    a.velocity += dv;
    a.position.x += a.velocity.x * dt;
    a.position.z += a.velocity.y * dt;
}

void FlowCrowd::Separate() {
    const size_t n = agents_.size();
    push_.assign(n, Vec2{});
    // The agents' places side by side, so the scan below reads a few packed arrays.
    near_.resize(n);
    float maxRadius = 0;
    float lo[2] = {agents_[0].position.x, agents_[0].position.z}, hi[2] = {lo[0], lo[1]};
    for (size_t i = 0; i < n; ++i) {
        const Agent& a = agents_[i];
        near_[i] = {a.position.x, a.position.z, a.radius, Weight(a), a.stopped};
        maxRadius = std::max(maxRadius, a.radius);
        lo[0] = std::min(lo[0], a.position.x), hi[0] = std::max(hi[0], a.position.x);
        lo[1] = std::min(lo[1], a.position.z), hi[1] = std::max(hi[1], a.position.z);
    }
    for (const Blocker& b : blockers_) maxRadius = std::max(maxRadius, b.radius);
    // Cells as wide as the farthest two agents can overlap, so a neighbour is always in the
    // cells next to one's own; over where the agents stand, not the whole ground. A sparse
    // crowd on a wide field may have many more cells than agents: an empty cell costs a count,
    // a crowded wide cell costs a look at every agent in it.
    const float cell = std::max(2 * maxRadius, 0.25f);
    neighbours_.Reset(lo[0], lo[1], hi[0], hi[1], cell, kCellsPerAgent * n);
    cellOf_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Near& a = near_[i];
        cellOf_[i] = {neighbours_.CellX(a.x), neighbours_.CellZ(a.z)};
        neighbours_.Add(static_cast<uint32_t>(i), a.x, a.z, a.x, a.z);
    }
    neighbours_.Build();
    // Each pair once: an agent looks in its own cell at those after it and in the four cells on
    // one side of it, whose agents never look back at it.
    const int w = neighbours_.width(), h = neighbours_.height();
    for (size_t i = 0; i < n; ++i) {
        const auto [cx, cz] = cellOf_[i];
        auto own = neighbours_.Items(cx, cz);
        for (const uint32_t* it = own.begin; it != own.end; ++it)
            if (*it > i) Push(static_cast<uint32_t>(i), *it);
        static constexpr int kAhead[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        for (const auto& d : kAhead) {
            const int x = cx + d[0], z = cz + d[1];
            if (x < 0 || x >= w || z >= h) continue;
            auto span = neighbours_.Items(x, z);
            for (const uint32_t* it = span.begin; it != span.end; ++it)
                if (*it > i)
                    Push(static_cast<uint32_t>(i), *it);
                else
                    Push(*it, static_cast<uint32_t>(i));
        }
    }
    for (const Blocker& b : blockers_) PushFrom(b);
    for (size_t i = 0; i < n; ++i) {
        Vec2& push = push_[i];
        push *= kRelax;
        const float len = push.Length(), cap = agents_[i].radius * kMaxPush;
        if (len > cap) push *= cap / len;
    }
}

void FlowCrowd::Push(uint32_t i, uint32_t j) {
    // An agent that matters more pushes harder and gives way less; a stopped one gives no way.
    const Near& a = near_[i];
    const Near& b = near_[j];
    if (a.stopped && b.stopped) return;
    const float r = a.radius + b.radius;
    const float dx = a.x - b.x, dz = a.z - b.z, d2 = dx * dx + dz * dz;
    if (d2 >= r * r) return;
    const float d = std::sqrt(d2);
    const Vec2 dir = d > 1e-4f ? Vec2{dx / d, dz / d} : Apart(static_cast<int>(i), static_cast<int>(j));
    const float overlap = r - d;
    if (!a.stopped) push_[i] += dir * (overlap * (b.stopped ? 1.0f : b.weight / (a.weight + b.weight)));
    if (!b.stopped) push_[j] -= dir * (overlap * (a.stopped ? 1.0f : a.weight / (a.weight + b.weight)));
}

void FlowCrowd::PushFrom(const Blocker& b) {
    // A blocker only ever pushes, and never a stopped agent.
    const int cx = neighbours_.CellX(b.position.x), cz = neighbours_.CellZ(b.position.z);
    for (int z = std::max(cz - 1, 0); z <= std::min(cz + 1, neighbours_.height() - 1); ++z)
        for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, neighbours_.width() - 1); ++x) {
            auto span = neighbours_.Items(x, z);
            for (const uint32_t* it = span.begin; it != span.end; ++it) {
                const Near& a = near_[*it];
                if (a.stopped) continue;
                const float r = a.radius + b.radius;
                const float dx = a.x - b.position.x, dz = a.z - b.position.z, d2 = dx * dx + dz * dz;
                if (d2 >= r * r) continue;
                const float d = std::sqrt(d2);
                const Vec2 dir = d > 1e-4f ? Vec2{dx / d, dz / d} : Apart(static_cast<int>(*it), 0);
                push_[*it] += dir * (r - d);
            }
        }
}

void FlowCrowd::KeepOnGround(Agent& a, Vec3 from) {
    Vec3& p = a.position;
    if (Open(from.x, from.z)) {
        // From walkable cells only into walkable ones, sliding along the edge; a diagonal step
        // needs one of the two cells beside it open, so no corner is cut.
        const int c0 = grid_.CellAt(from.x, from.z), c1 = grid_.CellAt(p.x, p.z);
        const int w = grid_.width();
        const bool diagonal = c1 >= 0 && c0 % w != c1 % w && c0 / w != c1 / w;
        const bool straightOk = Open(p.x, p.z) && (!diagonal || Open(p.x, from.z) || Open(from.x, p.z));
        if (!straightOk) {
            if (Open(p.x, from.z))
                p.z = from.z;
            else if (Open(from.x, p.z))
                p.x = from.x;
            else
                p.x = from.x, p.z = from.z;
        }
    }
    const int c = grid_.CellAt(p.x, p.z);
    if (grid_.walkable(c)) p.y = grid_.groundY(c);
}

} // namespace eng
