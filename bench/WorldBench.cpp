// The battle's engine load: N agents walking across a 200 x 200 field to the base, 50 gun
// ranges (sphere triggers of radius 8) counting who comes and goes, 300 bullets in flight.
// Each benchmark runs the same 300 steps of 1/60 s from the same start, so the figures compare;
// `mean_dist` is the agents' mean distance to the base at the end, so speed is never bought
// with worse walking.
//   BM_OurLayer         engine frame as the battle runs it: walkers on the flow field, ball
//                       pairs from the physics grid, contacts told to components
//   BM_OurLayerPaths    the same frame with every walker on a Detour path and every pair in Bullet
//   BM_OurLayerWalkersMeet  our frame with walker against walker in the collision matrix
//   BM_RawLibraries     raw Detour crowd update + raw Bullet step + begin/end lists from manifolds
//   BM_RawTuned         the same with Detour set for crowds (no avoidance sampling, 3 m range)
//   BM_FlowField        the bare flow crowd on the same navmesh: the navigation share of ours
//   BM_NaiveAllPairs    the same begin/end lists from testing every pair of spheres
//   BM_FlowFieldBuild   one field over the whole field, and what a wall put down mends
//   BM_Growth           our layer from 1000 to 100000 walkers on the same field: how its cost
//                       grows (`per_walker`: CPU time a step per walker)
//   BM_RawTunedGrowth   tuned Detour + Bullet at the sizes it still runs in a few minutes
#include <benchmark/benchmark.h>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/nav/FlowCrowd.h"
#include "engine/nav/FlowField.h"
#include "engine/nav/FlowGrid.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavTiles.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kSteps = 300;
constexpr int kWarmUp = 60;
constexpr int kTriggers = 50;
constexpr int kBullets = 300;
constexpr float kTriggerRadius = 8, kAgentRadius = 0.5f, kBulletRadius = 0.2f, kBulletSpeed = 25;
constexpr float kHalfField = 100;
const eng::Vec3 kBase{0, 0, -90};

// One fixed sequence for every variant.
struct Lcg {
    uint32_t s = 12345;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / static_cast<float>(1 << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

struct Scenario {
    std::vector<eng::Vec3> agents, triggers, bullets, bulletVelocities;
    explicit Scenario(int n) {
        Lcg r;
        for (int i = 0; i < n; ++i) agents.push_back({r.Range(-95, 95), 0, r.Range(-60, 95)});
        for (int i = 0; i < kTriggers; ++i) triggers.push_back({-80.0f + (i % 10) * 17.8f, 1, -70.0f + (i / 10) * 35});
        for (int i = 0; i < kBullets; ++i) {
            bullets.push_back({r.Range(-90, 90), 1, r.Range(-90, 90)});
            float a = r.Range(0, 6.2831853f);
            bulletVelocities.push_back({std::cos(a) * kBulletSpeed, 0, std::sin(a) * kBulletSpeed});
        }
    }
};

float MeanDistance(const std::vector<eng::Vec3>& at) {
    double sum = 0;
    for (eng::Vec3 p : at) sum += std::hypot(p.x - kBase.x, p.z - kBase.z);
    return at.empty() ? 0.0f : static_cast<float>(sum / at.size());
}

// A bullet leaving the field comes back in at the far side, so 300 stay in flight.
bool Wrap(eng::Vec3& p) {
    bool moved = false;
    for (float* v : {&p.x, &p.z})
        if (std::fabs(*v) > kHalfField) {
            *v = -*v * 0.98f;
            moved = true;
        }
    return moved;
}

// Counts what began and ended against the previous step (both lists sorted), then makes the new
// list the current one: the floor of any begin and end events.
void CountChanges(std::vector<uint64_t>& touching, std::vector<uint64_t>& next, long& begins, long& ends) {
    size_t i = 0, j = 0;
    while (i < touching.size() || j < next.size()) {
        if (j == next.size() || (i < touching.size() && touching[i] < next[j]))
            ++ends, ++i;
        else if (i == touching.size() || next[j] < touching[i])
            ++begins, ++j;
        else
            ++i, ++j;
    }
    touching.swap(next);
}

// ---- our layer -------------------------------------------------------------------------------

struct RangeCounter final : eng::Component {
    int begins = 0, ends = 0;
    void OnTriggerBegin(eng::Collider&) override { ++begins; }
    void OnTriggerEnd(eng::Collider&) override { ++ends; }
};

struct BulletWrap final : eng::Component {
    void OnUpdate() override {
        eng::Vec3 p = transform().position();
        if (Wrap(p)) transform().SetPosition(p);
    }
};

struct Layers {
    int ground, enemy, player, bullet;
};

Layers MakeLayers() {
    return {eng::Layers::NameToLayer("Ground"), eng::Layers::NameToLayer("Enemy"), eng::Layers::NameToLayer("Player"),
            eng::Layers::NameToLayer("Bullet")};
}

// Ground pairs are masked out, as are gun range against gun range and bullet against bullet;
// walker against walker too unless `walkersMeet` (the battle masks it: walkers keep apart
// through the crowd).
std::vector<std::pair<int, int>> MaskedPairs(const Layers& l, bool walkersMeet = false) {
    std::vector<std::pair<int, int>> pairs{
        {l.ground, l.enemy}, {l.ground, l.player}, {l.ground, l.bullet}, {l.player, l.player}, {l.bullet, l.bullet}};
    if (!walkersMeet) pairs.push_back({l.enemy, l.enemy});
    return pairs;
}

void BuildOurWorld(const Scenario& sc, bool field, bool walkersMeet) {
    Layers l = MakeLayers();
    auto& physics = eng::PhysicsWorld::Get();
    physics.SetBallGrid(field);
    for (auto [a, b] : MaskedPairs(l, walkersMeet)) physics.SetLayerCollision(a, b, false);

    eng::GameObject* ground = eng::GameObject::Create("Ground");
    ground->SetLayer(l.ground);
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<eng::BoxCollider>([](eng::BoxCollider& b) { b.SetSize({200, 1, 200}); });
    ground->AddComponent<eng::NavSurface>([](eng::NavSurface& s) { s.SetSize({200, 1, 200}); });
    eng::NavMeshSettings settings;
    // Path followers need a crowd of their size from the start (see the notes on doubling).
    if (!field) settings.agentCapacity = static_cast<int>(sc.agents.size());
    eng::NavMesh::Get().SetSettings(settings);
    eng::GameObject* base = eng::GameObject::Create("Base");
    base->transform().SetPosition(kBase + eng::Vec3{0, 1.5f, 0});
    base->AddComponent<eng::NavObstacle>([](eng::NavObstacle& o) { o.SetSize({8, 3, 8}); });
    eng::NavMesh::Get().Build();

    for (eng::Vec3 p : sc.triggers) {
        eng::GameObject* g = eng::GameObject::Create("Gun");
        g->SetLayer(l.player);
        g->transform().SetPosition(p);
        g->AddComponent<eng::SphereCollider>([](eng::SphereCollider& s) {
            s.SetRadius(kTriggerRadius);
            s.SetTrigger(true);
        });
        g->AddComponent<RangeCounter>();
    }
    for (eng::Vec3 p : sc.agents) {
        eng::GameObject* g = eng::GameObject::Create("Zombie");
        g->SetLayer(l.enemy);
        g->transform().SetPosition(p);
        g->AddComponent<eng::SphereCollider>([](eng::SphereCollider& s) {
            s.SetRadius(kAgentRadius);
            s.SetCenter({0, kAgentRadius, 0});
        });
        auto* a = g->AddComponent<eng::NavMeshAgent>([&](eng::NavMeshAgent& a) {
            a.SetRadius(kAgentRadius);
            a.SetFollowsField(field);
        });
        a->SetDestination(kBase);
    }
    for (size_t i = 0; i < sc.bullets.size(); ++i) {
        eng::GameObject* g = eng::GameObject::Create("Bullet");
        g->SetLayer(l.bullet);
        g->transform().SetPosition(sc.bullets[i]);
        g->AddComponent<eng::SphereCollider>([](eng::SphereCollider& s) { s.SetRadius(kBulletRadius); });
        g->AddComponent<eng::Rigidbody>([&](eng::Rigidbody& r) {
            r.SetUseGravity(false);
            r.SetVelocity(sc.bulletVelocities[i]);
        });
        g->AddComponent<BulletWrap>();
    }
}

void RunOurLayer(benchmark::State& state, bool field, bool walkersMeet = false) {
    eng::Log::SetEcho(eng::LogEcho::None);
    Scenario sc(static_cast<int>(state.range(0)));
    eng::Engine engine;
    BuildOurWorld(sc, field, walkersMeet);
    engine.StepFrames(kWarmUp, kDt);
    for (auto _ : state) engine.Step(kDt);
    int begins = 0;
    for (auto* c : engine.FindAll<RangeCounter>()) begins += c->begins;
    std::vector<eng::Vec3> at;
    for (auto* a : engine.FindAll<eng::NavMeshAgent>()) at.push_back(a->transform().position());
    state.counters["pairs"] = eng::PhysicsWorld::Get().touchingPairCount();
    state.counters["range_begins"] = begins;
    state.counters["mean_dist"] = MeanDistance(at);
}

void BM_OurLayer(benchmark::State& state) {
    RunOurLayer(state, true);
}

void BM_OurLayerPaths(benchmark::State& state) {
    RunOurLayer(state, false);
}

void BM_OurLayerWalkersMeet(benchmark::State& state) {
    RunOurLayer(state, true, true);
}

// Time a step per walker: flat while the cost grows in step with the crowd.
void CountPerWalker(benchmark::State& state) {
    state.counters["per_walker"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Growth(benchmark::State& state) {
    RunOurLayer(state, true);
    CountPerWalker(state);
}

// ---- raw Bullet and Detour --------------------------------------------------------------------

struct RawWorld {
    // Only for the layer table the names are looked up in; it runs no frames.
    eng::Engine layerNames;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btSphereShape agentShape{kAgentRadius}, triggerShape{kTriggerRadius}, bulletShape{kBulletRadius};
    btBoxShape groundShape{{100, 0.5f, 100}};
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btCollisionObject*> agentObjects;
    std::vector<btRigidBody*> bullets;
    std::vector<uint64_t> touching, next;
    long begins = 0, ends = 0;

    eng::NavTiles tiles;
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtCrowd* crowd = dtAllocCrowd();

    ~RawWorld() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
    }

    btCollisionObject* Add(btCollisionShape* shape, eng::Vec3 p, int layer, uint32_t mask, bool trigger) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
        o->setActivationState(DISABLE_DEACTIVATION);
        if (trigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        o->setUserIndex(static_cast<int>(objects.size()));
        world.addCollisionObject(o.get(), static_cast<int>(1u << layer), static_cast<int>(mask));
        objects.push_back(std::move(o));
        return objects.back().get();
    }

    // `tuned`: Detour as it is best set for a crowd walking to one place.
    RawWorld(const Scenario& sc, bool tuned) {
        Layers l = MakeLayers();
        uint32_t matrix[32];
        std::fill(std::begin(matrix), std::end(matrix), 0xFFFFFFFFu);
        for (auto [a, b] : MaskedPairs(l)) {
            matrix[a] &= ~(1u << b);
            matrix[b] &= ~(1u << a);
        }
        world.setGravity({0, -9.81f, 0});
        Add(&groundShape, {0, -0.5f, 0}, l.ground, matrix[l.ground], false);
        for (eng::Vec3 p : sc.triggers) Add(&triggerShape, p, l.player, matrix[l.player], true);
        for (eng::Vec3 p : sc.agents)
            agentObjects.push_back(
                Add(&agentShape, p + eng::Vec3{0, kAgentRadius, 0}, l.enemy, matrix[l.enemy], false));
        for (size_t i = 0; i < sc.bullets.size(); ++i) {
            btVector3 inertia;
            bulletShape.calculateLocalInertia(1, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &bulletShape, inertia);
            eng::Vec3 p = sc.bullets[i], v = sc.bulletVelocities[i];
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z});
            auto body = std::make_unique<btRigidBody>(info);
            body->setAngularFactor(0);
            body->setActivationState(DISABLE_DEACTIVATION);
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body->setLinearVelocity({v.x, v.y, v.z});
            btVector3 centre;
            btScalar r = 0;
            bulletShape.getBoundingSphere(centre, r); // continuous collision as ours sets it
            body->setCcdMotionThreshold(r * 0.5f);
            body->setCcdSweptSphereRadius(r * 0.4f);
            body->setUserIndex(static_cast<int>(objects.size()));
            world.addRigidBody(body.get(), static_cast<int>(1u << l.bullet), static_cast<int>(matrix[l.bullet]));
            body->setGravity({0, 0, 0});
            bullets.push_back(body.get());
            objects.push_back(std::move(body));
        }

        // The same navmesh as ours, from the same builder; the crowd set up as our agents are.
        std::vector<float> verts = {-100, 0, -100, -100, 0, 100, 100, 0, 100, 100, 0, -100};
        std::vector<int> tris = {0, 1, 2, 0, 2, 3};
        eng::NavMeshSettings settings;
        tiles.Build(verts, tris, settings);
        tiles.AddBox(kBase + eng::Vec3{0, 1.5f, 0}, {4, 1.5f, 4}, 0);
        tiles.Flush();
        query->init(tiles.navMesh(), 4096);
        crowd->init(static_cast<int>(sc.agents.size()), std::max(settings.agentRadius, 1.0f), tiles.navMesh());
        eng::NavMesh::SetAvoidancePresets(*crowd);
        dtCrowdAgentParams ap{};
        ap.radius = kAgentRadius;
        ap.height = 2;
        ap.maxAcceleration = 8;
        ap.maxSpeed = 3.5f;
        ap.collisionQueryRange = tuned ? 3.0f : kAgentRadius * 12;
        ap.pathOptimizationRange = kAgentRadius * 30;
        ap.updateFlags =
            DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        if (!tuned) ap.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        ap.obstacleAvoidanceType = static_cast<unsigned char>(settings.avoidanceQuality);
        ap.separationWeight = 0.5f + 2.5f * 50 / 99.0f;
        const float ext[3] = {4, 4, 4}, target[3] = {kBase.x, kBase.y, kBase.z}, far[3] = {32, 32, 32};
        dtPolyRef targetRef = 0;
        float targetPos[3];
        query->findNearestPoly(target, far, crowd->getFilter(0), &targetRef, targetPos);
        for (eng::Vec3 p : sc.agents) {
            const float at[3] = {p.x, p.y, p.z};
            dtPolyRef ref;
            float snapped[3];
            query->findNearestPoly(at, ext, crowd->getFilter(0), &ref, snapped);
            int idx = crowd->addAgent(snapped, &ap);
            crowd->requestMoveTarget(idx, targetRef, targetPos);
        }
    }

    double detourSeconds = 0, bulletSeconds = 0;

    void Step() {
        using Clock = std::chrono::steady_clock;
        auto t0 = Clock::now();
        crowd->update(kDt, nullptr);
        auto t1 = Clock::now();
        for (size_t i = 0; i < agentObjects.size(); ++i) {
            const float* p = crowd->getAgent(static_cast<int>(i))->npos;
            agentObjects[i]->getWorldTransform().setOrigin({p[0], p[1] + kAgentRadius, p[2]});
        }
        for (btRigidBody* b : bullets) {
            const btVector3& o = b->getWorldTransform().getOrigin();
            eng::Vec3 p{o.x(), o.y(), o.z()};
            if (Wrap(p)) b->getWorldTransform().setOrigin({p.x, p.y, p.z});
        }
        world.stepSimulation(kDt, 0, kDt);
        next.clear();
        for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            bool touching = false;
            for (int j = 0; j < m->getNumContacts() && !touching; ++j)
                touching = m->getContactPoint(j).getDistance() <= 0.001f;
            if (!touching) continue;
            uint32_t a = static_cast<uint32_t>(m->getBody0()->getUserIndex());
            uint32_t b = static_cast<uint32_t>(m->getBody1()->getUserIndex());
            next.push_back(static_cast<uint64_t>(std::min(a, b)) << 32 | std::max(a, b));
        }
        std::sort(next.begin(), next.end());
        CountChanges(touching, next, begins, ends);
        auto t2 = Clock::now();
        detourSeconds += std::chrono::duration<double>(t1 - t0).count();
        bulletSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
};

void RunRaw(benchmark::State& state, bool tuned) {
    Scenario sc(static_cast<int>(state.range(0)));
    RawWorld raw(sc, tuned);
    for (int i = 0; i < kWarmUp; ++i) raw.Step();
    raw.detourSeconds = raw.bulletSeconds = 0;
    for (auto _ : state) raw.Step();
    std::vector<eng::Vec3> at;
    for (int i = 0; i < raw.crowd->getAgentCount(); ++i) {
        const float* p = raw.crowd->getAgent(i)->npos;
        at.push_back({p[0], p[1], p[2]});
    }
    state.counters["pairs"] = static_cast<double>(raw.touching.size());
    // The two halves of the floor, in milliseconds per step.
    state.counters["detour_ms"] = raw.detourSeconds * 1000 / kSteps;
    state.counters["bullet_ms"] = raw.bulletSeconds * 1000 / kSteps;
    state.counters["mean_dist"] = MeanDistance(at);
}

void BM_RawLibraries(benchmark::State& state) {
    RunRaw(state, false);
}

void BM_RawTuned(benchmark::State& state) {
    RunRaw(state, true);
}

void BM_RawTunedGrowth(benchmark::State& state) {
    RunRaw(state, true);
    CountPerWalker(state);
}

// ---- the bare flow crowd ---------------------------------------------------------------------

void BM_FlowField(benchmark::State& state) {
    Scenario sc(static_cast<int>(state.range(0)));
    eng::NavTiles tiles;
    eng::NavMeshSettings settings;
    tiles.Build({-100, 0, -100, -100, 0, 100, 100, 0, 100, 100, 0, -100}, {0, 1, 2, 0, 2, 3}, settings);
    tiles.AddBox(kBase + eng::Vec3{0, 1.5f, 0}, {4, 1.5f, 4}, 0);
    tiles.Flush();
    eng::FlowCrowd crowd;
    crowd.SetGround(*tiles.navMesh(), settings.flowCellSize);
    const int field = crowd.FieldTo(kBase);
    for (eng::Vec3 p : sc.agents) {
        eng::FlowCrowd::Agent a;
        a.position = p;
        a.radius = kAgentRadius;
        a.field = field;
        crowd.Add(a);
    }
    for (int i = 0; i < kWarmUp; ++i) crowd.Step(kDt);
    for (auto _ : state) crowd.Step(kDt);
    std::vector<eng::Vec3> at;
    for (int i = 0; i < crowd.count(); ++i) at.push_back(crowd.agent(i).position);
    state.counters["mean_dist"] = MeanDistance(at);
}

// ---- naive all-pairs -------------------------------------------------------------------------

// Every sphere against every other, with the same masks and begin/end lists; agents and bullets
// move as in the others (agents straight at the base, since there is no crowd here).
void BM_NaiveAllPairs(benchmark::State& state) {
    Scenario sc(static_cast<int>(state.range(0)));
    struct Ball {
        eng::Vec3 p, v;
        float r;
        int kind; // 0 agent, 1 range, 2 bullet
    };
    std::vector<Ball> balls;
    for (eng::Vec3 p : sc.agents) balls.push_back({p + eng::Vec3{0, kAgentRadius, 0}, {}, kAgentRadius, 0});
    for (eng::Vec3 p : sc.triggers) balls.push_back({p, {}, kTriggerRadius, 1});
    for (size_t i = 0; i < sc.bullets.size(); ++i)
        balls.push_back({sc.bullets[i], sc.bulletVelocities[i], kBulletRadius, 2});
    const bool meets[3][3] = {{true, true, true}, {true, false, true}, {true, true, false}};
    std::vector<uint64_t> touching, next;
    long begins = 0, ends = 0;
    for (auto _ : state) {
        for (Ball& b : balls) {
            if (b.kind == 0) b.p += (kBase - b.p).Normalized() * (3.5f * kDt) * eng::Vec3{1, 0, 1};
            if (b.kind == 2) {
                b.p += b.v * kDt;
                Wrap(b.p);
            }
        }
        next.clear();
        const size_t n = balls.size();
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j) {
                const Ball &a = balls[i], &b = balls[j];
                if (!meets[a.kind][b.kind]) continue;
                float r = a.r + b.r;
                if ((a.p - b.p).SqrLength() <= r * r) next.push_back(static_cast<uint64_t>(i) << 32 | j);
            }
        CountChanges(touching, next, begins, ends);
        benchmark::DoNotOptimize(begins);
    }
    state.counters["pairs"] = static_cast<double>(touching.size());
}

// A field to the base over the whole 200 x 200 navmesh, made afresh; `repair_cells` is what a
// 4 x 4 wall put down near the middle mends afterwards.
void BM_FlowFieldBuild(benchmark::State& state) {
    eng::NavTiles tiles;
    eng::NavMeshSettings settings;
    tiles.Build({-100, 0, -100, -100, 0, 100, 100, 0, 100, 100, 0, -100}, {0, 1, 2, 0, 2, 3}, settings);
    tiles.AddBox(kBase + eng::Vec3{0, 1.5f, 0}, {4, 1.5f, 4}, 0);
    tiles.Flush();
    tiles.TakeSettled();
    eng::FlowGrid grid;
    grid.Build(*tiles.navMesh(), settings.flowCellSize);
    eng::FlowField field;
    for (auto _ : state) field.Build(grid, kBase);
    state.counters["cells"] = field.lastWork();
    tiles.AddBox({0, 1, 0}, {2, 1, 2}, 0);
    tiles.Flush();
    for (const eng::NavTiles::Area& a : tiles.TakeSettled())
        field.Repair(grid,
                     grid.Refresh(*tiles.navMesh(), grid.CellsOf(a.minX - 1, a.minZ - 1, a.maxX + 1, a.maxZ + 1)));
    state.counters["repair_cells"] = field.lastWork();
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(5000)->Arg(20000)->Iterations(kSteps)->Unit(benchmark::kMillisecond);
}

// What grows with the square of the count is left out at 20000.
void SmallSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(5000)->Iterations(kSteps)->Unit(benchmark::kMillisecond);
}

void GrowthSizes(benchmark::internal::Benchmark* b) {
    for (int n : {1000, 2000, 5000, 10000, 20000, 40000, 80000, 100000}) b->Arg(n);
    b->Iterations(kSteps)->Unit(benchmark::kMillisecond);
}

// Detour's crowd takes minutes a run past 40000.
void RawGrowthSizes(benchmark::internal::Benchmark* b) {
    for (int n : {1000, 2000, 5000, 10000, 20000, 40000}) b->Arg(n);
    b->Iterations(kSteps)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_OurLayer)->Apply(Sizes);
BENCHMARK(BM_OurLayerPaths)->Apply(SmallSizes);
BENCHMARK(BM_OurLayerWalkersMeet)->Apply(Sizes);
BENCHMARK(BM_RawLibraries)->Apply(Sizes);
BENCHMARK(BM_RawTuned)->Apply(Sizes);
BENCHMARK(BM_FlowField)->Apply(Sizes);
BENCHMARK(BM_NaiveAllPairs)->Apply(SmallSizes);
BENCHMARK(BM_Growth)->Apply(GrowthSizes);
BENCHMARK(BM_RawTunedGrowth)->Apply(RawGrowthSizes);
BENCHMARK(BM_FlowFieldBuild)->Iterations(20)->Unit(benchmark::kMillisecond);
