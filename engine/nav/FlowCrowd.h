#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/CellLists.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/nav/FlowField.h"
#include "engine/nav/FlowGrid.h"

class dtNavMesh;

namespace eng {

// Agents that share goals, walking down one flow field per goal and kept apart through cells
// over the ground that list the agents in them from step to step: each step every agent speeds up towards its field's
// direction, moves, is pushed out of the others it overlaps (an agent that matters more pushes harder and gives way
// less; a stopped one gives no way at all), is kept on walkable cells, and stops once within its stopping distance of
// the goal. It knows nothing of scene objects, so the benchmark runs it bare. Up to `kOrderedFrom` agents the order
// of agents is the order they came; a bigger crowd keeps them in memory by blocks of ground (see Order), so what one
// agent reads of its neighbours and of the field lies close by. Either way a run repeats exactly.
class FlowCrowd {
public:
    struct Agent {
        Vec3 position; // on the navmesh
        Vec2 velocity; // walking velocity over the ground (x, z)
        float radius = 0.5f;
        float speed = 3.5f;
        float acceleration = 8;
        float stoppingDistance = 0;
        int priority = 50; // 0..99, lower matters more
        bool stopped = false;
        bool arrived = false;
        int field = -1;
        int escape = -1; // the walkable cell an agent off the walkable cells heads for
    };
    // Something agents make way for and never move (an agent steered by another crowd).
    struct Blocker {
        Vec3 position;
        float radius;
    };

    // The walkable ground from the navmesh; every field is dropped and agents lose theirs.
    void SetGround(const dtNavMesh& mesh, float cellSize);
    const FlowGrid& grid() const { return grid_; }
    // Part of the navmesh changed (obstacles came, went or moved): the cells of the area are
    // marked again and every field mends the distances that went through them.
    void GroundChanged(const dtNavMesh& mesh, float minX, float minZ, float maxX, float maxZ);

    // The field leading to the goal, made on first ask; -1 when no walkable cell is near it.
    int FieldTo(Vec3 goal);
    // The existing field whose goal cell is the goal's, or -1.
    int FindField(Vec3 goal) const;
    const FlowField& field(int index) const { return *fields_[index]; }
    // Drops fields no agent walks on.
    void DropUnusedFields();
    int fieldCount() const;

    int Add(const Agent& a);
    // The last agent takes the removed one's index.
    void Remove(int index);
    Agent& agent(int index) { return agents_[index]; }
    const Agent& agent(int index) const { return agents_[index]; }
    int count() const { return static_cast<int>(agents_.size()); }
    // Straight-line distance to the goal once arrived or stopped, else along the field.
    float RemainingDistance(int index) const;

    // From this many agents on, a step may re-sort them by the block of ground they stand on. Below it the order
    // never changes, so the sums of a smaller crowd's pushes are added up as they always were.
    static constexpr int kOrderedFrom = 2048;
    // The side of those blocks, in metres.
    static constexpr float kOrderBlock = 4;

    void SetBlockers(std::vector<Blocker> blockers) { blockers_ = std::move(blockers); }
    // May renumber the agents (see reordered).
    void Step(float dt);
    // After a step that re-sorted the agents: the index each agent had before it, by its new index. Empty when the
    // last step kept the order, so the owners of indices only have to look when it is not.
    const std::vector<uint32_t>& reordered() const { return reordered_; }

private:
    // Re-sorts the agents by block once an eighth of them stand in another block than the one they were sorted
    // by (a counting sort, stable, so agents of a block keep their order); walkers cross a block every second
    // or so, so that comes every few dozen steps.
    void Order();
    uint32_t BlockOf(const Agent& a) const;
    // `open`: the agent stands on a walkable cell.
    void Walk(Agent& a, float dt, bool open);
    void Separate();
    // Pushes agents i < j out of each other when they overlap.
    void Push(uint32_t i, uint32_t j);
    void PushFrom(const Blocker& b);
    // `from` lies in cell `fromCell`, walkable when `open`.
    void KeepOnGround(Agent& a, Vec3 from, int fromCell, bool open);
    bool Open(float x, float z) const { return grid_.walkable(grid_.CellAt(x, z)); }

    FlowGrid grid_;
    std::vector<std::unique_ptr<FlowField>> fields_; // null where dropped, so indices stay
    std::vector<Agent> agents_;
    std::vector<Blocker> blockers_;
    std::vector<Vec3> from_;
    std::vector<int> fromCell_;
    std::vector<Vec2> push_;
    // What separation reads of each agent, packed.
    struct Near {
        float x, z, radius, weight;
        bool stopped;
    };
    std::vector<Near> near_;
    CellLists cells_;
    float cellsFor_ = 0;                // the cell size the lists were laid out for
    std::vector<uint32_t> sortedBlock_; // the block each agent was sorted by; none for one added since
    std::vector<uint32_t> reordered_, blockCount_;
    std::vector<Agent> sorted_;
};

} // namespace eng
