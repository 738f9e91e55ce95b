#include "engine/physics/BallBroadphase.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <limits>

namespace eng {

BallBroadphase::Ball::Ball(const btVector3& lo, const btVector3& hi, void* user, int group, int mask)
    : btDbvtProxy(lo, hi, user, group, mask) {
    node.volume = btDbvtVolume::FromMM(lo, hi);
    node.parent = nullptr;
    node.childs[0] = node.childs[1] = nullptr;
    node.data = this;
    leaf = &node;
    stage = 0;
}

namespace {
// Ball proxies number from here up, far past any the tree hands out, so the pair cache's
// ordering and hashing by id never sees two alike.
constexpr int kFirstBallUid = 1 << 30;

bool BoxesMeet(const btVector3& lo0, const btVector3& hi0, const btVector3& lo1, const btVector3& hi1) {
    return TestAabbAgainstAabb2(lo0, hi0, lo1, hi1);
}

bool FiltersMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return (a.m_collisionFilterGroup & b.m_collisionFilterMask) && (b.m_collisionFilterGroup & a.m_collisionFilterMask);
}
} // namespace

BallBroadphase::BallBroadphase(Predicate isGridBall) : isGridBall_(std::move(isGridBall)), nextUid_(kFirstBallUid) {}

BallBroadphase::~BallBroadphase() = default;

bool BallBroadphase::IsBall(const btBroadphaseProxy* p) const {
    return p->m_uniqueId >= kFirstBallUid;
}

btBroadphaseProxy* BallBroadphase::createProxy(const btVector3& lo, const btVector3& hi, int shapeType, void* user,
                                               int group, int mask, btDispatcher* dispatcher) {
    if (!isGridBall_(static_cast<const btCollisionObject*>(user))) {
        btBroadphaseProxy* p = tree_.createProxy(lo, hi, shapeType, user, group, mask, dispatcher);
        others_.push_back(p);
        return p;
    }
    auto ball = std::make_unique<Ball>(lo, hi, user, group, mask);
    ball->m_uniqueId = nextUid_++;
    ball->index = balls_.size();
    ballGroups_ |= group;
    ballMasks_ |= mask;
    balls_.push_back(std::move(ball));
    stale_ = true;
    return balls_.back().get();
}

void BallBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (!IsBall(proxy)) {
        auto it = std::find(others_.begin(), others_.end(), proxy);
        if (it != others_.end()) {
            *it = others_.back();
            others_.pop_back();
        }
        tree_.destroyProxy(proxy, dispatcher);
        return;
    }
    getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, dispatcher);
    const size_t i = static_cast<Ball*>(proxy)->index;
    if (i >= balls_.size() || balls_[i].get() != proxy) return;
    std::swap(balls_[i], balls_.back());
    balls_[i]->index = i;
    balls_.pop_back();
    stale_ = true;
}

void BallBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& lo, const btVector3& hi,
                             btDispatcher* dispatcher) {
    if (!IsBall(proxy)) {
        tree_.setAabb(proxy, lo, hi, dispatcher);
        return;
    }
    Ball* b = static_cast<Ball*>(proxy);
    if (b->m_aabbMin == lo && b->m_aabbMax == hi) return;
    b->m_aabbMin = lo;
    b->m_aabbMax = hi;
    b->node.volume = btDbvtVolume::FromMM(lo, hi);
    stale_ = true;
}

void BallBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& lo, btVector3& hi) const {
    if (!IsBall(proxy)) {
        tree_.getAabb(proxy, lo, hi);
        return;
    }
    lo = proxy->m_aabbMin;
    hi = proxy->m_aabbMax;
}

void BallBroadphase::rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
                             const btVector3& aabbMin, const btVector3& aabbMax) {
    tree_.rayTest(from, to, callback, aabbMin, aabbMax);
    if (balls_.empty()) return;
    // Every fast body's sweep in a step comes here: the balls near the swept box are looked at.
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    ForBallsIn(lo + aabbMin, hi + aabbMax, [&](Ball& b) {
        // The box grown by the swept shape's, as the tree does it.
        btVector3 bounds[2] = {b.m_aabbMin - aabbMax, b.m_aabbMax - aabbMin};
        btScalar tmin = 0;
        if (btRayAabb2(from, callback.m_rayDirectionInverse, callback.m_signs, bounds, tmin, 0, callback.m_lambda_max))
            callback.process(&b);
    });
}

void BallBroadphase::aabbTest(const btVector3& lo, const btVector3& hi, btBroadphaseAabbCallback& callback) {
    tree_.aabbTest(lo, hi, callback);
    ForBallsIn(lo, hi, [&](Ball& b) {
        if (BoxesMeet(lo, hi, b.m_aabbMin, b.m_aabbMax)) callback.process(&b);
    });
}

void BallBroadphase::getBroadphaseAabb(btVector3& lo, btVector3& hi) const {
    tree_.getBroadphaseAabb(lo, hi);
    if (balls_.empty()) return;
    // An empty tree reports a box around the origin; the balls' box then stands alone.
    const bool treeEmpty = others_.empty();
    if (treeEmpty) {
        lo = balls_[0]->m_aabbMin;
        hi = balls_[0]->m_aabbMax;
    }
    for (const auto& b : balls_) {
        lo.setMin(b->m_aabbMin);
        hi.setMax(b->m_aabbMax);
    }
}

void BallBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // The tree's clean-up drops pairs whose boxes parted, balls' pairs among them, a share of
    // the pairs each step; balls move even when nothing in the tree does.
    if (!balls_.empty()) tree_.m_needcleanup = true;
    tree_.calculateOverlappingPairs(dispatcher);
    if (balls_.empty()) return;
    btOverlappingPairCache* cache = getOverlappingPairCache();
    for (btBroadphaseProxy* p : others_) {
        if (!(p->m_collisionFilterGroup & ballMasks_) || !(ballGroups_ & p->m_collisionFilterMask)) continue;
        ForBallsIn(p->m_aabbMin, p->m_aabbMax, [&](Ball& b) {
            // Known pairs are found, not doubled; the tree's clean-up drops those that part.
            if (FiltersMeet(*p, b) && BoxesMeet(p->m_aabbMin, p->m_aabbMax, b.m_aabbMin, b.m_aabbMax))
                cache->addOverlappingPair(p, &b);
        });
    }
}

void BallBroadphase::BuildGrid() {
    stale_ = false;
    if (balls_.empty()) return;
    const size_t n = balls_.size();
    float lo[2] = {balls_[0]->m_aabbMin.x(), balls_[0]->m_aabbMin.z()}, hi[2] = {lo[0], lo[1]};
    float extent = 0;
    boxes_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Ball& b = *balls_[i];
        const Box box{b.m_aabbMin.x(), b.m_aabbMin.z(), b.m_aabbMax.x(), b.m_aabbMax.z()};
        boxes_[i] = box;
        lo[0] = std::min(lo[0], box.x0), lo[1] = std::min(lo[1], box.z0);
        hi[0] = std::max(hi[0], box.x1), hi[1] = std::max(hi[1], box.z1);
        extent += std::max(box.x1 - box.x0, box.z1 - box.z0);
    }
    // Cells about two balls wide, as the balls' own grid.
    grid_.Reset(lo[0], lo[1], hi[0], hi[1], std::max(2 * extent / n, 0.5f), n);
    cellX0_.resize(n);
    cellZ0_.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        const Box& b = boxes_[i];
        cellX0_[i] = grid_.CellX(b.x0);
        cellZ0_[i] = grid_.CellZ(b.z0);
        grid_.Add(i, b.x0, b.z0, b.x1, b.z1);
    }
    grid_.Build();
}

} // namespace eng
