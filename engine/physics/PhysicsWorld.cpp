#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FetchAhead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BallBroadphase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {
// Manifold points this close count as touching; Bullet keeps points a little apart before
// dropping them, and those must not count.
constexpr float kTouching = 0.001f;

btVector3 Bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion Bt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
Quat FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
Collider* ColliderOf(const btCollisionObject* o) {
    return static_cast<Collider*>(o->getUserPointer());
}

// Calls `f` on the components of `g` that should hear a contact. Ends reach components that are
// switching off along with their object, so they can let go of what they held.
template <class F>
void Notify(GameObject* g, bool includeInactive, F&& f) {
    const auto& list = g->components();
    for (size_t i = 0, n = list.size(); i < n && i < list.size(); ++i) {
        Component* k = list[i].get();
        if (includeInactive ? k->enabled() : k->isActiveAndEnabled()) f(*k);
    }
}

bool Alive(ObjectId id) {
    return Object::Resolve(id) != nullptr;
}
} // namespace

struct PhysicsWorld::Impl {
    // What the pairs of balls read of their colliders, copied out each step: the colliders of
    // thousands of walkers lie all over memory.
    struct Ball {
        Collider* collider;
        btTransform placement;
        float radius;
        float breaking; // how far off Bullet keeps a contact point of this shape
        int layer;
        uint32_t serial;
        ObjectId id;
        bool trigger;
    };
    // A contact point between two balls, as Bullet keeps it: its ends in each ball's own space
    // and the normal from b to a when it was made.
    struct GridPoint {
        uint64_t key;
        btVector3 localA, localB, normal;
    };

    Impl() : broadphase(&PhysicsWorld::InGrid), world(&dispatcher, &broadphase, &solver, &config) {}

    // A ball on no body is left out of Bullet's list of objects: Bullet would look at each of
    // thousands of walkers every step (their boxes, islands, kinematic state) for nothing. It
    // has its proxy in the broadphase all the same, so bodies, sweeps, rays and queries meet it,
    // and its box is put there whenever it moves.
    void AddLoose(btCollisionObject& o, int group, int mask) {
        btVector3 lo, hi;
        BoxOf(o, lo, hi);
        o.setBroadphaseHandle(
            broadphase.createProxy(lo, hi, o.getCollisionShape()->getShapeType(), &o, group, mask, &dispatcher));
    }
    void MoveLoose(btCollisionObject& o) {
        btVector3 lo, hi;
        BoxOf(o, lo, hi);
        broadphase.setAabb(o.getBroadphaseHandle(), lo, hi, &dispatcher);
    }
    void TakeOut(btCollisionObject& o, bool loose) {
        if (!loose) {
            world.removeCollisionObject(&o);
            return;
        }
        btBroadphaseProxy* p = o.getBroadphaseHandle();
        if (!p) return;
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(p, &dispatcher);
        broadphase.destroyProxy(p, &dispatcher);
        o.setBroadphaseHandle(nullptr);
    }
    // The box Bullet gives an object: its shape's, grown by the contact threshold.
    static void BoxOf(const btCollisionObject& o, btVector3& lo, btVector3& hi) {
        const btCollisionShape* shape = o.getCollisionShape();
        if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            // A ball's box as btSphereShape::getAabb makes it, without the call.
            const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
            const btVector3 extent(r, r, r);
            lo = o.getWorldTransform().getOrigin() - extent;
            hi = o.getWorldTransform().getOrigin() + extent;
        } else {
            shape->getAabb(o.getWorldTransform(), lo, hi);
        }
        const btVector3 grow(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
        lo -= grow;
        hi += grow;
    }
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    BallBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    uint32_t nextSerial = 0;
    std::vector<ContactPoint> points; // contact points of this step's begins
    std::vector<ContactTracker::Event> events;
    std::vector<Ball> balls;
    std::vector<GridPoint> gridPoints, nextGridPoints; // sorted by key
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    matrix_.fill(kAllLayers);
    impl_->world.setGravity({0, -9.81f, 0});
}

PhysicsWorld::~PhysicsWorld() {
    // Bullet crashes when its world dies with objects in it: take out whatever is left.
    while (!colliders_.empty()) {
        Collider* c = colliders_.back();
        impl_->TakeOut(*c->object_, Loose(*c));
        c->object_.reset();
        c->shape_.reset();
        c->body_ = nullptr;
        c->world_ = nullptr;
        colliders_.pop_back();
    }
}

PhysicsWorld& PhysicsWorld::Get() {
    return Engine::Get().Service<PhysicsWorld>();
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    a = Clamp(a);
    b = Clamp(b);
    auto set = [&](int row, int col) {
        if (collide)
            matrix_[row] |= 1u << col;
        else
            matrix_[row] &= ~(1u << col);
    };
    set(a, b);
    set(b, a);
    RefreshAllFilters();
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return (matrix_[Clamp(a)] >> Clamp(b)) & 1u;
}

void PhysicsWorld::SetGravity(Vec3 g) {
    impl_->world.setGravity(Bt(g));
}

void PhysicsWorld::SetBallGrid(bool on) {
    if (ballGrid_ == on) return;
    ballGrid_ = on;
    RefreshAllFilters();
}

bool PhysicsWorld::InGrid(const btCollisionObject* o) {
    const Collider* c = o ? ColliderOf(o) : nullptr;
    return c && c->gridRadius_ >= 0;
}

bool PhysicsWorld::Loose(const Collider& c) {
    return c.gridRadius_ >= 0 && !c.body_;
}

void PhysicsWorld::RefreshAllFilters() {
    for (Collider* c : std::vector<Collider*>(colliders_)) Reinsert(*c);
}

// ---- membership ----------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& c) {
    c.world_ = this;
    c.serial_ = ++impl_->nextSerial;
    colliders_.push_back(&c);
    InsertObject(c);
}

void PhysicsWorld::InsertObject(Collider& c) {
    Transform& t = c.transform();
    Vec3 scale = t.lossyScale();
    c.scaleInWorld_ = scale;
    c.shape_ = c.MakeShape(scale);
    c.layerInWorld_ = Clamp(c.gameObject()->layer());
    c.lastPosition_ = t.position();
    c.lastRotation_ = t.rotation();
    c.offsetInWorld_ = c.lastRotation_ * (c.center_ * scale);
    btTransform placement(Bt(c.lastRotation_), Bt(t.TransformPoint(c.center_)));

    Rigidbody* rb = c.attachedRigidbody();
    if (rb && !rb->isActiveAndEnabled()) rb = nullptr;
    c.dynamic_ = rb && !rb->isKinematic();
    // Set before Bullet sees the object: its pair filter reads it.
    c.gridRadius_ = ballGrid_ && !c.dynamic_ ? c.BallRadius(scale) : -1.0f;
    c.gridBreaking_ = c.shape_->getContactBreakingThreshold(gContactBreakingThreshold);
    const int group = static_cast<int>(1u << c.layerInWorld_);
    const int mask = static_cast<int>(matrix_[c.layerInWorld_]);
    if (rb) {
        float mass = c.dynamic_ ? std::max(rb->mass(), 1e-3f) : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (mass > 0) c.shape_->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, c.shape_.get(), inertia);
        info.m_startWorldTransform = placement;
        info.m_friction = 0.5f;
        auto body = std::make_unique<btRigidBody>(info);
        if (!c.dynamic_) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (rb->freezeRotation()) body->setAngularFactor(0);
        if (c.dynamic_) {
            body->setLinearVelocity(Bt(rb->velocity_));
            // Fast small bodies (bullets) would pass through thin ones in a step without this.
            btVector3 centre;
            btScalar r = 0;
            c.shape_->getBoundingSphere(centre, r);
            body->setCcdMotionThreshold(r * 0.5f);
            body->setCcdSweptSphereRadius(r * 0.4f);
        }
        if (!rb->useGravity()) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        c.body_ = body.get();
        c.object_ = std::move(body);
    } else {
        c.body_ = nullptr;
        c.object_ = std::make_unique<btCollisionObject>();
        c.object_->setCollisionShape(c.shape_.get());
        c.object_->setWorldTransform(placement);
    }
    btCollisionObject* o = c.object_.get();
    o->setUserPointer(&c);
    o->setActivationState(DISABLE_DEACTIVATION);
    if (c.trigger_) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (c.body_) {
        impl_->world.addRigidBody(c.body_, group, mask);
        if (!rb->useGravity()) c.body_->setGravity({0, 0, 0});
    } else if (Loose(c)) {
        impl_->AddLoose(*o, group, mask);
    } else {
        impl_->world.addCollisionObject(o, group, mask);
    }
}

void PhysicsWorld::Reinsert(Collider& c) {
    Vec3 velocity = c.body_ && c.dynamic_ ? FromBt(c.body_->getLinearVelocity()) : Vec3{};
    bool wasDynamic = c.dynamic_;
    // Bullet drops the object's contact points with it; so does the grid.
    ForgetGridPoints(c.serial_);
    impl_->TakeOut(*c.object_, Loose(c));
    c.object_.reset();
    c.body_ = nullptr;
    InsertObject(c);
    if (wasDynamic && c.dynamic_) c.body_->setLinearVelocity(Bt(velocity));
}

void PhysicsWorld::Remove(Collider& c) {
    std::vector<ContactTracker::Pair> ended = tracker_.Forget(c.serial_);
    ForgetGridPoints(c.serial_);
    impl_->TakeOut(*c.object_, Loose(c));
    c.object_.reset();
    c.shape_.reset();
    c.body_ = nullptr;
    c.world_ = nullptr;
    auto it = std::find(colliders_.begin(), colliders_.end(), &c);
    if (it != colliders_.end()) colliders_.erase(it);
    // Both sides hear the end now: the other stays in the scene, this one is on its way out.
    for (const auto& p : ended) {
        if (!Alive(p.idA) || !Alive(p.idB)) continue;
        if (p.trigger) {
            Notify(p.a->gameObject(), true, [&](Component& k) { k.OnTriggerEnd(*p.b); });
            Notify(p.b->gameObject(), true, [&](Component& k) { k.OnTriggerEnd(*p.a); });
        }
    }
}

// ---- the step ------------------------------------------------------------------------------

void PhysicsWorld::FetchAhead(const std::vector<Collider*>& list, size_t i) {
    // The Bullet object's placement and the ball's record in the broadphase as well.
    eng::FetchAhead(list, i, [](const Collider& c) {
        const char* o = reinterpret_cast<const char*>(c.object_.get());
        __builtin_prefetch(o);
        __builtin_prefetch(o + 64);
        if (const btBroadphaseProxy* p = c.object_->getBroadphaseHandle()) __builtin_prefetch(p);
    });
}

void PhysicsWorld::SyncToBullet() {
    for (size_t i = 0; i < colliders_.size(); ++i) {
        FetchAhead(colliders_, i);
        Collider& c = *colliders_[i];
        if (c.dynamic_) c.velocityBeforeStep_ = FromBt(c.body_->getLinearVelocity());
        Transform& t = c.transform();
        Vec3 pos = t.position();
        Quat rot = t.rotation();
        if (c.gameObject()->layer() != c.layerInWorld_ || t.lossyScale() != c.scaleInWorld_) {
            Reinsert(c);
            continue;
        }
        if (pos == c.lastPosition_ && rot == c.lastRotation_) continue;
        // A dynamic body moves itself; it is put back only when game code moved its object. One
        // that did not turn (a walker walking straight on) keeps its basis and its shape's offset.
        const bool turned = rot != c.lastRotation_ || c.dynamic_;
        Vec3 origin = pos;
        if (c.center_ != Vec3{}) {
            if (t.parent()) {
                origin = t.TransformPoint(c.center_);
            } else {
                if (turned) c.offsetInWorld_ = rot * (c.center_ * c.scaleInWorld_);
                origin = c.offsetInWorld_ + pos;
            }
        }
        const btTransform placement = turned ? btTransform(Bt(rot), Bt(origin))
                                             : btTransform(c.object_->getWorldTransform().getBasis(), Bt(origin));
        c.object_->setWorldTransform(placement);
        if (Loose(c)) impl_->MoveLoose(*c.object_);
        if (c.body_) {
            c.body_->setInterpolationWorldTransform(placement);
            if (c.dynamic_) c.body_->clearForces();
        }
        c.lastPosition_ = pos;
        c.lastRotation_ = rot;
    }
}

void PhysicsWorld::SyncFromBullet() {
    for (Collider* c : colliders_) {
        if (!c->dynamic_) continue;
        const btTransform& placement = c->body_->getWorldTransform();
        Quat rot = FromBt(placement.getRotation());
        Vec3 offset = rot * (c->center_ * c->scaleInWorld_);
        Transform& t = c->transform();
        t.SetPositionAndRotation(FromBt(placement.getOrigin()) - offset, rot);
        c->lastPosition_ = t.position();
        c->lastRotation_ = t.rotation();
    }
}

void PhysicsWorld::CollectContacts() {
    impl_->points.clear();
    btCollisionDispatcher& d = impl_->dispatcher;
    const int n = d.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        bool touching = false;
        for (int j = 0; j < count && !touching; ++j) touching = m->getContactPoint(j).getDistance() <= kTouching;
        if (!touching) continue;
        Collider* a = ColliderOf(m->getBody0());
        Collider* b = ColliderOf(m->getBody1());
        ContactTracker::Pair p{
            ContactTracker::Key(a->serial_, b->serial_), a, b, a->Id(), b->Id(), a->trigger_ || b->trigger_};
        // Points are read now, for new solid pairs only: a callback may change the shapes later.
        if (!p.trigger && !tracker_.IsTouching(p.key)) {
            p.firstPoint = static_cast<uint32_t>(impl_->points.size());
            for (int j = 0; j < count; ++j) {
                const btManifoldPoint& q = m->getContactPoint(j);
                if (q.getDistance() > kTouching) continue;
                Vec3 mid = (FromBt(q.getPositionWorldOnA()) + FromBt(q.getPositionWorldOnB())) * 0.5f;
                impl_->points.push_back({mid, FromBt(q.m_normalWorldOnB), q.getDistance()});
            }
            p.pointCount = static_cast<uint32_t>(impl_->points.size()) - p.firstPoint;
        }
        tracker_.Touch(p);
    }
}

void PhysicsWorld::OnFixedStep(float dt) {
    SyncToBullet();
    impl_->world.stepSimulation(dt, 0, dt);
    SyncFromBullet();
    CollectContacts();
    CollectGridContacts();
    auto& events = impl_->events;
    events.clear();
    tracker_.Finish(events);

    using Phase = ContactTracker::Phase;
    const uint64_t forgets = tracker_.forgets();
    for (const auto& e : events) {
        const auto& p = e.pair;
        // A callback may have taken either collider out (its end was told then) or destroyed it.
        if (!Alive(p.idA) || !Alive(p.idB)) continue;
        if (e.phase != Phase::End && tracker_.forgets() != forgets && !tracker_.IsTouching(p.key)) continue;
        if (p.trigger) {
            const bool ending = e.phase == Phase::End;
            auto tell = [&](Collider* self, Collider* other) {
                // A stay is told only where a component overrides the hook: a walker in a gun's
                // range hears nothing of it, and its components are not looked at.
                if (e.phase == Phase::Stay && !(self->gameObject()->componentHooks() & FrameHooks::kTriggerStay))
                    return;
                Notify(self->gameObject(), ending, [&](Component& k) {
                    if (e.phase == Phase::Begin)
                        k.OnTriggerBegin(*other);
                    else if (e.phase == Phase::Stay)
                        k.OnTriggerStay(*other);
                    else
                        k.OnTriggerEnd(*other);
                });
            };
            tell(p.a, p.b);
            if (Alive(p.idA) && Alive(p.idB)) tell(p.b, p.a);
        } else if (e.phase == Phase::Begin) {
            auto velocityOf = [](Collider* c) { return c->dynamic_ ? c->velocityBeforeStep_ : Vec3{}; };
            auto tell = [&](Collider* self, Collider* other, float sign) {
                Collision hit;
                hit.collider = other;
                hit.gameObject = other->gameObject();
                hit.rigidbody = other->attachedRigidbody();
                hit.relativeVelocity = velocityOf(self) - velocityOf(other);
                for (uint32_t j = 0; j < p.pointCount; ++j) {
                    ContactPoint cp = impl_->points[p.firstPoint + j];
                    cp.normal = cp.normal * sign;
                    hit.contacts.push_back(cp);
                }
                Notify(self->gameObject(), false, [&](Component& k) { k.OnCollisionBegin(hit); });
            };
            tell(p.a, p.b, 1.0f);
            if (Alive(p.idA) && Alive(p.idB)) tell(p.b, p.a, -1.0f);
        }
    }
}

void PhysicsWorld::CollectGridContacts() {
    auto& balls = impl_->balls;
    balls.clear();
    // How far a ball's reach passes its box in the broadphase's cells: the balls' pairs are
    // looked for in those cells, so a query grows by it.
    float slack = 0;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        FetchAhead(colliders_, i);
        Collider* c = colliders_[i];
        if (c->gridRadius_ < 0) continue;
        const btTransform& at = c->object_->getWorldTransform();
        btBroadphaseProxy* p = c->object_->getBroadphaseHandle();
        if (!p) continue;
        impl_->broadphase.SetTag(p, static_cast<uint32_t>(balls.size()));
        balls.push_back({c, at, c->gridRadius_, c->gridBreaking_, c->layerInWorld_, c->serial_, c->Id(), c->trigger_});
        slack = std::max(slack, c->gridRadius_ + c->gridBreaking_ - (p->m_aabbMax.x() - at.getOrigin().x()));
    }
    if (balls.size() >= 2) FindBallPairs(slack);
    auto& next = impl_->nextGridPoints;
    std::sort(next.begin(), next.end(), [](const auto& x, const auto& y) { return x.key < y.key; });
    impl_->gridPoints.swap(next);
    next.clear();
}

void PhysicsWorld::FindBallPairs(float slack) {
    auto& balls = impl_->balls;
    const std::array<uint32_t, 32> seeks = SoughtLayers();
    auto reach = [](const Impl::Ball& b) { return b.radius + b.breaking; };
    // Each ball that seeks looks for the balls it seeks around it, in the cells the broadphase
    // keeps of every ball; a ball of the same layer is taken from the later side only.
    for (uint32_t i = 0; i < balls.size(); ++i) {
        const Impl::Ball& a = balls[i];
        const uint32_t wanted = seeks[a.layer];
        if (!wanted) continue;
        const btVector3& c = a.placement.getOrigin();
        const float r = reach(a) + slack;
        const btVector3 extent(r, r, r);
        impl_->broadphase.ForTagsNear(c - extent, c + extent, [&](uint32_t j) {
            if (j >= balls.size()) return;
            const Impl::Ball& b = balls[j];
            if (!((wanted >> b.layer) & 1u) || (b.layer == a.layer && j <= i)) return;
            const btVector3& d = b.placement.getOrigin();
            const float both = reach(a) + reach(b);
            if (std::fabs(c.x() - d.x()) <= both && std::fabs(c.z() - d.z()) <= both) TouchBalls(i, j);
        });
    }
}

std::array<uint32_t, 32> PhysicsWorld::SoughtLayers() const {
    // Of two layers that meet, the one with fewer balls looks for the other; a layer that meets
    // itself looks for its own. Thousands of walkers that meet only a few gun ranges then look
    // for nothing, and walkers that meet no walker never look at each other.
    std::array<uint32_t, 32> count{}, seeks{};
    for (const auto& b : impl_->balls) ++count[b.layer];
    for (int l = 0; l < 32; ++l)
        for (int m = 0; m < 32 && count[l]; ++m)
            if (count[m] && LayersCollide(l, m) && (l == m || count[l] < count[m] || (count[l] == count[m] && l < m)))
                seeks[l] |= 1u << m;
    return seeks;
}

void PhysicsWorld::TouchBalls(uint32_t i, uint32_t j) {
    const Impl::Ball& first = impl_->balls[i];
    const Impl::Ball& second = impl_->balls[j];
    // The lower serial is side a, so a pair's point is kept the same way round step after step.
    const bool swap = second.serial < first.serial;
    const Impl::Ball& a = swap ? second : first;
    const Impl::Ball& b = swap ? first : second;
    const uint64_t key = ContactTracker::Key(a.serial, b.serial);

    // Bullet's way with two balls: a contact point where they overlap, kept while its ends,
    // carried along by both balls, stay close; touching while the point is within the slop.
    const btTransform& ta = a.placement;
    const btTransform& tb = b.placement;
    const btVector3 diff = ta.getOrigin() - tb.getOrigin();
    const float len = diff.length(), dist = len - (a.radius + b.radius);
    const float breaking = std::min(a.breaking, b.breaking);
    // A kept point joins the two surfaces and lasts only while its ends stay within the
    // threshold of each other, so balls this far apart hold none.
    if (dist > 2 * breaking) return;
    Impl::GridPoint point;
    if (dist <= 0) {
        const btVector3 n = len > SIMD_EPSILON ? diff / len : btVector3(1, 0, 0);
        const btVector3 onB = tb.getOrigin() + n * b.radius;
        point = {key, ta.invXform(onB + n * dist), tb.invXform(onB), n};
    } else {
        const auto& old = impl_->gridPoints;
        auto it = std::lower_bound(old.begin(), old.end(), key, [](const auto& g, uint64_t k) { return g.key < k; });
        if (it == old.end() || it->key != key) return;
        point = *it;
    }
    const btVector3 onA = ta(point.localA), onB = tb(point.localB);
    const float d1 = (onA - onB).dot(point.normal);
    const btVector3 drift = onB - (onA - point.normal * d1);
    if (d1 > breaking || drift.length2() > breaking * breaking) return;
    impl_->nextGridPoints.push_back(point);
    if (d1 > kTouching) return;

    ContactTracker::Pair p{key, a.collider, b.collider, a.id, b.id, a.trigger || b.trigger};
    if (!p.trigger && !tracker_.IsTouching(key)) {
        p.firstPoint = static_cast<uint32_t>(impl_->points.size());
        p.pointCount = 1;
        impl_->points.push_back({FromBt((onA + onB) * 0.5f), FromBt(point.normal), d1});
    }
    tracker_.Touch(p);
}

void PhysicsWorld::ForgetGridPoints(uint32_t serial) {
    auto& pts = impl_->gridPoints;
    pts.erase(std::remove_if(pts.begin(), pts.end(),
                             [serial](const auto& g) {
                                 return static_cast<uint32_t>(g.key >> 32) == serial ||
                                        static_cast<uint32_t>(g.key) == serial;
                             }),
              pts.end());
}

// ---- queries -------------------------------------------------------------------------------

namespace {
bool Accepts(const btCollisionObject* o, uint32_t mask, TriggerQuery triggers) {
    const Collider* c = ColliderOf(o);
    if (!c || !(mask & (1u << static_cast<unsigned>(c->gameObject()->layer() & 31)))) return false;
    return triggers == TriggerQuery::Collide || !c->isTrigger();
}

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, uint32_t m, TriggerQuery t)
        : ClosestRayResultCallback(from, to), mask(m), triggers(t) {}
    // Our own layer test replaces Bullet's two-way group test, so a layer that collides with
    // nothing can still be hit by a ray.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    uint32_t mask;
    TriggerQuery triggers;
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    OverlapCallback(uint32_t m, TriggerQuery t) : mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (cp.getDistance() > 0) return 0;
        Collider* c = ColliderOf(a->getCollisionObject());
        if (!c) c = ColliderOf(b->getCollisionObject());
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
    uint32_t mask;
    TriggerQuery triggers;
    std::vector<Collider*> found;
};
} // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t mask,
                                                TriggerQuery triggers) const {
    Vec3 dir = ray.direction.Normalized();
    if (dir == Vec3{} || colliders_.empty()) return std::nullopt;
    // "Unlimited" reaches the far corner of everything in the scene, which keeps the float
    // precision of the hit as good as a short ray's.
    btVector3 lo, hi;
    impl_->broadphase.getBroadphaseAabb(lo, hi);
    Vec3 far{std::max(std::fabs(lo.x() - ray.origin.x), std::fabs(hi.x() - ray.origin.x)),
             std::max(std::fabs(lo.y() - ray.origin.y), std::fabs(hi.y() - ray.origin.y)),
             std::max(std::fabs(lo.z() - ray.origin.z), std::fabs(hi.z() - ray.origin.z))};
    float length = std::min(maxDistance, far.Length() + 1.0f);
    if (!(length > 0)) return std::nullopt;
    btVector3 from = Bt(ray.origin), to = Bt(ray.origin + dir * length);
    RayCallback cb(from, to, mask, triggers);
    impl_->world.rayTest(from, to, cb);
    if (!cb.hasHit()) return std::nullopt;
    RaycastHit hit;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld).Normalized();
    hit.distance = cb.m_closestHitFraction * length;
    hit.collider = ColliderOf(cb.m_collisionObject);
    hit.gameObject = hit.collider->gameObject();
    hit.layer = hit.gameObject->layer();
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, uint32_t mask,
                                                   TriggerQuery triggers) const {
    if (!(radius > 0)) return {};
    btSphereShape shape(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
    OverlapCallback cb(mask, triggers);
    impl_->world.contactTest(&probe, cb);
    return cb.found;
}

} // namespace eng
