#include "engine/physics/BallBroadphase.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>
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
    boxes_.push_back({lo.x(), lo.z(), hi.x(), hi.z()});
    tags_.push_back(0);
    Refile(balls_.size() - 1);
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
    const size_t i = static_cast<Ball*>(proxy)->index, last = balls_.size() - 1;
    if (i >= balls_.size() || balls_[i].get() != proxy) return;
    // The last ball takes the index: both leave their cells, and the moved one is filed again.
    narrow_.Take(static_cast<uint32_t>(i));
    narrow_.Take(static_cast<uint32_t>(last));
    if (balls_[i]->wide || balls_[last]->wide) wideStale_ = true;
    std::swap(balls_[i], balls_.back());
    balls_[i]->index = i;
    balls_.pop_back();
    boxes_[i] = boxes_.back();
    boxes_.pop_back();
    tags_[i] = tags_.back();
    tags_.pop_back();
    if (i < balls_.size()) Refile(i);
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
    boxes_[b->index] = {lo.x(), lo.z(), hi.x(), hi.z()};
    Refile(b->index);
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

void BallBroadphase::Refile(size_t i) {
    if (!laidOut_) return;
    const Box& b = boxes_[i];
    // Narrow enough that a query looking one cell back finds it whatever the rounding.
    const float cell = 0.9f * narrow_.cellSize();
    if (b.x0 < bounds_[0] || b.z0 < bounds_[1] || b.x0 > bounds_[2] || b.z0 > bounds_[3]) {
        laidOut_ = false; // wandered off the cells: laid out afresh at the next query
        return;
    }
    const bool wide = b.x1 - b.x0 > cell || b.z1 - b.z0 > cell;
    Ball& ball = *balls_[i];
    if (wide || ball.wide) wideStale_ = true;
    if (wide && !ball.wide) narrow_.Take(static_cast<uint32_t>(i));
    ball.wide = wide;
    if (!wide) narrow_.Place(static_cast<uint32_t>(i), b.x0, b.z0);
}

void BallBroadphase::LayOut() {
    const size_t n = balls_.size();
    float lo[2] = {boxes_[0].x0, boxes_[0].z0}, hi[2] = {lo[0], lo[1]};
    float extent = 0;
    for (const Box& b : boxes_) {
        lo[0] = std::min(lo[0], b.x0), lo[1] = std::min(lo[1], b.z0);
        hi[0] = std::max(hi[0], b.x0), hi[1] = std::max(hi[1], b.z0);
        extent += std::max(b.x1 - b.x0, b.z1 - b.z0);
    }
    // Cells about two balls wide, no more of them than two per ball; room around the balls so
    // they can walk a while before the cells are laid out again.
    const float spanX = hi[0] - lo[0], spanZ = hi[1] - lo[1];
    float cell = std::max(2 * extent / n, 0.5f);
    cell = std::max(cell, std::sqrt(spanX * spanZ / (2.0f * n)));
    const float roomX = 0.25f * spanX + cell, roomZ = 0.25f * spanZ + cell;
    bounds_[0] = lo[0] - roomX, bounds_[1] = lo[1] - roomZ, bounds_[2] = hi[0] + roomX, bounds_[3] = hi[1] + roomZ;
    narrow_.Reset(bounds_[0], bounds_[1], bounds_[2], bounds_[3], cell);
    laidOut_ = true;
    laidFor_ = n;
    wideStale_ = true;
    for (auto& b : balls_) b->wide = false;
    for (size_t i = 0; i < n; ++i) Refile(i);
}

void BallBroadphase::LayOutWide() {
    wideStale_ = false;
    wideCount_ = 0;
    for (const auto& b : balls_) wideCount_ += b->wide;
    if (wideCount_ == 0) return;
    wide_.Reset(bounds_[0], bounds_[1], bounds_[2], bounds_[3], narrow_.cellSize(), wideCount_);
    cellX0_.resize(balls_.size());
    cellZ0_.resize(balls_.size());
    for (uint32_t i = 0; i < balls_.size(); ++i) {
        if (!balls_[i]->wide) continue;
        const Box& b = boxes_[i];
        cellX0_[i] = wide_.CellX(b.x0);
        cellZ0_[i] = wide_.CellZ(b.z0);
        wide_.Add(i, b.x0, b.z0, b.x1, b.z1);
    }
    wide_.Build();
}

} // namespace eng
