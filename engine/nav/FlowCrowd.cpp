#include "engine/nav/FlowCrowd.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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
constexpr uint32_t kNoBlock = ~0u;

float Weight(const FlowCrowd::Agent& a) {
    return 1 + 3 * (99 - Mathf::Clamp(a.priority, 0, 99)) / 99.0f;
}

// Two agents on the same spot part along a direction fixed by who they are.
Vec2 Apart(int i, int j) {
    float angle = static_cast<float>((i * 7919 + j * 104729) % 6283) * 0.001f;
    return {std::cos(angle), std::sin(angle)};
}

// Two discs whose radii add up to `r`: the way out for the first and how deep they
// overlap; none when they do not. `i`, `j` part two on the same spot.
struct Overlap {
    Vec2 dir;
    float depth;
};
std::optional<Overlap> Overlapping(float ax, float az, float bx, float bz, float r, int i, int j) {
    const float dx = ax - bx, dz = az - bz, d2 = dx * dx + dz * dz;
    if (d2 >= r * r) return std::nullopt;
    const float d = std::sqrt(d2);
    return Overlap{d > 1e-4f ? Vec2{dx / d, dz / d} : Apart(i, j), r - d};
}
} // namespace

void FlowCrowd::SetGround(const dtNavMesh& mesh, float cellSize) {
    grid_.Build(mesh, cellSize);
    cellsFor_ = 0; // laid over the new ground at the next step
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
    // The last agent takes the index: both leave their cells and the next step puts it back.
    cells_.Take(static_cast<uint32_t>(index));
    cells_.Take(static_cast<uint32_t>(agents_.size() - 1));
    agents_[index] = agents_.back();
    agents_.pop_back();
    if (sortedBlock_.size() > agents_.size()) {
        sortedBlock_[index] = sortedBlock_.back();
        sortedBlock_.pop_back();
    }
}

float FlowCrowd::RemainingDistance(int index) const {
    const Agent& a = agents_[index];
    if (a.field < 0) return std::numeric_limits<float>::infinity();
    const FlowField& f = *fields_[a.field];
    if (a.arrived || a.stopped) return std::hypot(a.position.x - f.goal().x, a.position.z - f.goal().z);
    return f.Remaining(grid_, a.position.x, a.position.z);
}

uint32_t FlowCrowd::BlockOf(const Agent& a) const {
    const float side = grid_.cellSize() / kOrderBlock;
    const int w = std::max(static_cast<int>(std::ceil(grid_.width() * side)), 1);
    const int h = std::max(static_cast<int>(std::ceil(grid_.height() * side)), 1);
    const float fx = (a.position.x - grid_.minX()) / kOrderBlock, fz = (a.position.z - grid_.minZ()) / kOrderBlock;
    const int x = fx <= 0 ? 0 : std::min(static_cast<int>(fx), w - 1);
    const int z = fz <= 0 ? 0 : std::min(static_cast<int>(fz), h - 1);
    return static_cast<uint32_t>(z * w + x);
}

void FlowCrowd::Order() {
    reordered_.clear();
    const size_t n = agents_.size();
    if (n < static_cast<size_t>(kOrderedFrom)) {
        sortedBlock_.clear();
        return;
    }
    sortedBlock_.resize(n, kNoBlock);
    size_t strays = 0;
    for (size_t i = 0; i < n; ++i) strays += BlockOf(agents_[i]) != sortedBlock_[i];
    if (strays * 8 < n) return;
    uint32_t blocks = 0;
    for (size_t i = 0; i < n; ++i) {
        sortedBlock_[i] = BlockOf(agents_[i]);
        blocks = std::max(blocks, sortedBlock_[i] + 1);
    }
    // Where each block's agents begin, then each agent to its place in its block's run.
    blockCount_.assign(blocks + 1, 0);
    for (size_t i = 0; i < n; ++i) ++blockCount_[sortedBlock_[i] + 1];
    for (uint32_t b = 0; b < blocks; ++b) blockCount_[b + 1] += blockCount_[b];
    reordered_.resize(n);
    for (size_t i = 0; i < n; ++i) reordered_[blockCount_[sortedBlock_[i]]++] = static_cast<uint32_t>(i);
    sorted_.resize(n);
    for (size_t k = 0; k < n; ++k) sorted_[k] = agents_[reordered_[k]];
    agents_.swap(sorted_);
    for (size_t k = 0; k < n; ++k) sortedBlock_[k] = BlockOf(agents_[k]);
    cellsFor_ = 0; // the cells' lists are laid out again for the new numbers
}

void FlowCrowd::Step(float dt) {
    reordered_.clear();
    if (dt <= 0 || agents_.empty() || !grid_.built()) return;
    Order();
    from_.resize(agents_.size());
    fromCell_.resize(agents_.size());
    for (size_t i = 0; i < agents_.size(); ++i) {
        const Vec3 p = agents_[i].position;
        from_[i] = p;
        fromCell_[i] = grid_.CellAt(p.x, p.z);
        Walk(agents_[i], dt, grid_.walkable(fromCell_[i]));
    }
    Separate();
    for (size_t i = 0; i < agents_.size(); ++i) {
        Agent& a = agents_[i];
        if (a.stopped) continue;
        // One finding its way back onto the walkable cells is not pushed about meanwhile: the
        // crowd could press it deeper into what it is leaving.
        const bool open = grid_.walkable(fromCell_[i]);
        if (open) {
            a.position.x += push_[i].x;
            a.position.z += push_[i].y;
        }
        KeepOnGround(a, from_[i], fromCell_[i], open);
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

void FlowCrowd::Walk(Agent& a, float dt, bool open) {
    if (a.stopped) {
        a.velocity = {};
        return;
    }
    const Vec3 p = a.position;
    Vec2 desired;
    if (!open) {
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
    for (size_t i = 0; i < n; ++i) {
        const Agent& a = agents_[i];
        near_[i] = {a.position.x, a.position.z, a.radius, Weight(a), a.stopped};
        maxRadius = std::max(maxRadius, a.radius);
    }
    for (const Blocker& b : blockers_) maxRadius = std::max(maxRadius, b.radius);
    // Cells as wide as the farthest two agents can overlap, so a neighbour is always in the
    // cells next to one's own, over the whole ground; agents stay in their cells' lists from
    // step to step.
    const float cell = std::max(2 * maxRadius, 0.25f);
    if (cell != cellsFor_) {
        const float side = grid_.cellSize();
        cells_.Reset(grid_.minX(), grid_.minZ(), grid_.minX() + grid_.width() * side,
                     grid_.minZ() + grid_.height() * side, cell);
        cellsFor_ = cell;
    }
    for (size_t i = 0; i < n; ++i) cells_.Place(static_cast<uint32_t>(i), near_[i].x, near_[i].z);
    // Each pair once: an agent looks in its own cell at those after it and in the four cells on
    // one side of it, whose agents never look back at it.
    const int w = cells_.width(), h = cells_.height();
    for (uint32_t i = 0; i < n; ++i) {
        const int32_t c = cells_.cellOf(i);
        const int cx = c % w, cz = c / w;
        for (int32_t j = cells_.first(cx, cz); j != CellLists::kNone; j = cells_.next(j))
            if (static_cast<uint32_t>(j) > i) Push(i, j);
        static constexpr int kAhead[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        for (const auto& d : kAhead) {
            const int x = cx + d[0], z = cz + d[1];
            if (x < 0 || x >= w || z >= h) continue;
            for (int32_t j = cells_.first(x, z); j != CellLists::kNone; j = cells_.next(j))
                if (static_cast<uint32_t>(j) > i)
                    Push(i, j);
                else
                    Push(j, i);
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
    const auto o = Overlapping(a.x, a.z, b.x, b.z, a.radius + b.radius, static_cast<int>(i), static_cast<int>(j));
    if (!o) return;
    const Vec2 dir = o->dir;
    const float overlap = o->depth;
    if (!a.stopped) push_[i] += dir * (overlap * (b.stopped ? 1.0f : b.weight / (a.weight + b.weight)));
    if (!b.stopped) push_[j] -= dir * (overlap * (a.stopped ? 1.0f : a.weight / (a.weight + b.weight)));
}

void FlowCrowd::PushFrom(const Blocker& b) {
    // A blocker only ever pushes, and never a stopped agent.
    const int cx = cells_.CellX(b.position.x), cz = cells_.CellZ(b.position.z);
    for (int z = std::max(cz - 1, 0); z <= std::min(cz + 1, cells_.height() - 1); ++z)
        for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, cells_.width() - 1); ++x)
            for (int32_t j = cells_.first(x, z); j != CellLists::kNone; j = cells_.next(j)) {
                const Near& a = near_[j];
                if (a.stopped) continue;
                if (const auto o = Overlapping(a.x, a.z, b.position.x, b.position.z, a.radius + b.radius, j, 0))
                    push_[j] += o->dir * o->depth;
            }
}

void FlowCrowd::KeepOnGround(Agent& a, Vec3 from, int c0, bool open) {
    Vec3& p = a.position;
    const int c1 = grid_.CellAt(p.x, p.z);
    if (c1 == c0) {
        // Most steps end in the cell they began in.
        if (open) p.y = grid_.groundY(c1);
        return;
    }
    if (open) {
        // From walkable cells only into walkable ones, sliding along the edge; a diagonal step
        // needs one of the two cells beside it open, so no corner is cut.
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
