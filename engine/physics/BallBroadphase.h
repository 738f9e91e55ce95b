#pragma once
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/UniformGrid.h"

namespace eng {

// Bullet's broadphase for a scene of thousands of moving balls. Objects the owner names as grid
// balls stay out of Bullet's tree: their pairs with each other are the owner's business, their
// pairs with everything else (bullets, walls, capsules) are found each step through a uniform
// grid and put into the same pair cache, and rays and box queries look at them directly. The
// tree then holds the few other objects, so a walker moving costs a stored box, not a tree
// update and a search of its neighbours.
class BallBroadphase final : public btBroadphaseInterface {
public:
    using Predicate = std::function<bool(const btCollisionObject*)>;
    explicit BallBroadphase(Predicate isGridBall);
    ~BallBroadphase() override;
    BallBroadphase(const BallBroadphase&) = delete;
    BallBroadphase& operator=(const BallBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return tree_.getOverlappingPairCache(); }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return tree_.getOverlappingPairCache(); }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void resetPool(btDispatcher* dispatcher) override { tree_.resetPool(dispatcher); }
    void printStats() override { tree_.printStats(); }

    int ballCount() const { return static_cast<int>(balls_.size()); }

    // A ball's proxy looks like one of the tree's to the tree's own pair clean-up, which reads
    // the box of a pair's two leaves: its leaf is a node of no tree holding the ball's box.
    struct Ball final : btDbvtProxy {
        Ball(const btVector3& lo, const btVector3& hi, void* user, int group, int mask);
        btDbvtNode node;
        size_t index = 0; // in balls_
    };
    // Calls `f` once on each ball whose cells meet the box's (a coarse test: boxes may not meet).
    // The physics world finds the balls' pairs with each other through the same grid.
    template <class F>
    void ForBallsIn(const btVector3& lo, const btVector3& hi, F&& f);

private:
    bool IsBall(const btBroadphaseProxy* p) const;
    // Lays the balls' boxes out in the grid; queries do it first when a ball changed since.
    void BuildGrid();

    Predicate isGridBall_;
    btDbvtBroadphase tree_;
    std::vector<std::unique_ptr<Ball>> balls_;
    std::vector<btBroadphaseProxy*> others_; // the tree's proxies
    int nextUid_;
    int ballGroups_ = 0, ballMasks_ = 0; // every ball's filter bits, or-ed
    UniformGrid grid_;
    bool stale_ = true;                // a ball came, went or moved since the grid was laid out
    std::vector<int> cellX0_, cellZ0_; // per ball, the low corner of its cells in the grid
    struct Box {
        float x0, z0, x1, z1;
    };
    std::vector<Box> boxes_; // per ball, over the ground, read once to lay out the grid
};

template <class F>
void BallBroadphase::ForBallsIn(const btVector3& lo, const btVector3& hi, F&& f) {
    if (balls_.empty()) return;
    if (stale_) BuildGrid();
    const int x0 = grid_.CellX(lo.x()), z0 = grid_.CellZ(lo.z());
    const int x1 = grid_.CellX(hi.x()), z1 = grid_.CellZ(hi.z());
    // A box over most of the grid (the ground) looks at every ball once, not cell by cell.
    if (static_cast<size_t>(x1 - x0 + 1) * static_cast<size_t>(z1 - z0 + 1) > balls_.size()) {
        for (size_t i = 0; i < balls_.size(); ++i)
            if (boxes_[i].x1 >= lo.x() && boxes_[i].x0 <= hi.x() && boxes_[i].z1 >= lo.z() && boxes_[i].z0 <= hi.z())
                f(*balls_[i]);
        return;
    }
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const UniformGrid::Span s = grid_.Items(x, z);
            for (const uint32_t* i = s.begin; i != s.end; ++i)
                // A ball in several of these cells is looked at in the first of them only.
                if (std::max(x0, cellX0_[*i]) == x && std::max(z0, cellZ0_[*i]) == z) f(*balls_[*i]);
        }
}

} // namespace eng
