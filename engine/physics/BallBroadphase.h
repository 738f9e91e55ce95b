#pragma once
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/CellLists.h"
#include "engine/math/UniformGrid.h"

namespace eng {

// Bullet's broadphase for a scene of thousands of moving balls. Objects the owner names as grid
// balls stay out of Bullet's tree: their pairs with each other are the owner's business, their
// pairs with everything else (bullets, walls, capsules) are found each step through cells over
// the ground and put into the same pair cache, and rays and box queries look at them directly.
// The tree then holds the few other objects. A ball no wider than a cell stays in the list of
// the cell under its box's low corner from step to step, so a small ball moving costs a stored box
// and now and then a move to the next cell's list; the few wider balls (wide trigger areas) are laid out
// in a grid of their own whenever one of them changes.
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
        size_t index = 0;  // in balls_
        bool wide = false; // wider than a cell: in the grid of wide balls
    };
    // Calls `f` once on each ball whose cells meet the box's (a coarse test: boxes may not meet).
    template <class F>
    void ForBallsIn(const btVector3& lo, const btVector3& hi, F&& f) {
        ForTagsIn(lo, hi, [&](size_t i) { f(*balls_[i]); });
    }
    // The physics world finds the balls' pairs with each other through the same cells: it tags
    // each ball with its own number for it, and hears the tags of the balls near a box.
    void SetTag(btBroadphaseProxy* ball, uint32_t tag) { tags_[static_cast<Ball*>(ball)->index] = tag; }
    template <class F>
    void ForTagsNear(const btVector3& lo, const btVector3& hi, F&& f) {
        ForTagsIn(lo, hi, [&](size_t i) { f(tags_[i]); });
    }

private:
    struct Box {
        float x0, z0, x1, z1;
    };

    bool IsBall(const btBroadphaseProxy* p) const;
    // Cells over where the balls are, every ball put in; done again when balls wander far off
    // or their number doubles or halves, and before the first query.
    void LayOut();
    // Files ball i under its box after the box or the ball's index changed.
    void Refile(size_t i);
    void LayOutWide();
    // Calls `f` with the index of each ball in the cells that meet the box, once.
    template <class F>
    void ForTagsIn(const btVector3& lo, const btVector3& hi, F&& f);
    void Ready() {
        if (!laidOut_ || balls_.size() > 2 * laidFor_ || 2 * balls_.size() < laidFor_) LayOut();
        if (wideStale_) LayOutWide();
    }

    Predicate isGridBall_;
    btDbvtBroadphase tree_;
    std::vector<std::unique_ptr<Ball>> balls_;
    std::vector<Box> boxes_;                 // per ball, over the ground
    std::vector<uint32_t> tags_;             // per ball, the physics world's number for it
    std::vector<btBroadphaseProxy*> others_; // the tree's proxies
    int nextUid_;
    int ballGroups_ = 0, ballMasks_ = 0; // every ball's filter bits, or-ed
    CellLists narrow_;                   // the balls no wider than a cell, by ball index
    bool laidOut_ = false;
    size_t laidFor_ = 0; // the balls there were when laid out
    float bounds_[4] = {0, 0, 0, 0};
    UniformGrid wide_;
    size_t wideCount_ = 0;
    bool wideStale_ = true;
    std::vector<int> cellX0_, cellZ0_; // per wide ball, the low corner of its cells in wide_
};

template <class F>
void BallBroadphase::ForTagsIn(const btVector3& lo, const btVector3& hi, F&& f) {
    if (balls_.empty()) return;
    Ready();
    // A narrow ball meets the box only if its low corner lies at most a cell before the box.
    const int x0 = std::max(narrow_.CellX(lo.x()) - 1, 0), z0 = std::max(narrow_.CellZ(lo.z()) - 1, 0);
    const int x1 = narrow_.CellX(hi.x()), z1 = narrow_.CellZ(hi.z());
    // A box over most of the ground looks at every ball once, not cell by cell.
    if (static_cast<size_t>(x1 - x0 + 1) * static_cast<size_t>(z1 - z0 + 1) > balls_.size()) {
        for (size_t i = 0; i < balls_.size(); ++i)
            if (boxes_[i].x1 >= lo.x() && boxes_[i].x0 <= hi.x() && boxes_[i].z1 >= lo.z() && boxes_[i].z0 <= hi.z())
                f(i);
        return;
    }
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            for (int32_t i = narrow_.first(x, z); i != CellLists::kNone; i = narrow_.next(i)) f(static_cast<size_t>(i));
    if (wideCount_ == 0) return;
    const int wx0 = wide_.CellX(lo.x()), wz0 = wide_.CellZ(lo.z());
    const int wx1 = wide_.CellX(hi.x()), wz1 = wide_.CellZ(hi.z());
    for (int z = wz0; z <= wz1; ++z)
        for (int x = wx0; x <= wx1; ++x) {
            const UniformGrid::Span s = wide_.Items(x, z);
            for (const uint32_t* i = s.begin; i != s.end; ++i)
                // A ball in several of these cells is looked at in the first of them only.
                if (std::max(wx0, cellX0_[*i]) == x && std::max(wz0, cellZ0_[*i]) == z) f(static_cast<size_t>(*i));
        }
}

} // namespace eng
