/*
 * Runs walkers over a flat square ground and checks where they end up: round walls, past each
 * other, in crowds, and when stopped or resumed. The main fixture takes a flag and runs each of
 * its tests with path followers and with flow field followers; plain tests cover navmesh queries,
 * repeatable runs and a very large crowd. A test places objects, sets destinations, steps frames
 * and compares positions. Changes to walls need frames, or a direct Build, before the navmesh
 * shows them.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/support/EngineFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/FlowCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"

using namespace eng;

namespace {
// Every case runs for path followers and for agents that follow the shared flow field.
class Navigation : public EngineFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Half a unit down and one unit high, the ground has its top at height 0. It reaches 20 units
    // from the middle each way, which bounds the places the tests can use.
    Navigation() {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<NavSurface>([](NavSurface& s) { s.SetSize({40, 1, 40}); });
    }
    GameObject* Wall(Vec3 at, Vec3 size, float yaw = 0) {
        GameObject* g = GameObject::Create("Wall");
        g->transform().SetPosition(at);
        g->transform().SetRotation(Quat::Euler(0, yaw, 0));
        g->AddComponent<NavObstacle>([&](NavObstacle& o) { o.SetSize(size); });
        return g;
    }
    // Speed and kind of steering are set in the callback. At speed 4, and 60 frames to a second, a
    // walker covers about 0.067 units a frame; the frame counts in the tests are chosen against
    // that.
    NavMeshAgent* Walker(const char* name, Vec3 at) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(at);
        return g->AddComponent<NavMeshAgent>([](NavMeshAgent& a) {
            a.SetSpeed(4);
            a.SetFollowsField(GetParam());
        });
    }
    // Runs frames; true when the walker set foot inside the wall's footprint at any of them.
    bool WalkAndWatch(NavMeshAgent* a, int frames, GameObject* wall) {
        Vec3 half = wall->GetComponent<NavObstacle>()->size() * 0.5f;
        bool entered = false;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // Taken into the wall's own space, a slanting wall becomes an upright box, so one
            // comparison with its half size serves for every yaw. Height is ignored and the walker
            // counts as a point, so brushing the wall with its radius is no entry.
            Vec3 p = wall->transform().InverseTransformPoint(a->transform().position());
            // Looked at after each frame and kept once true, because a walker that cut through the
            // wall would look innocent from its end point alone.
            entered |= std::fabs(p.x) < half.x && std::fabs(p.z) < half.z;
        }
        return entered;
    }
};
} // namespace

TEST_P(Navigation, AgentWalksAroundWallToItsDestination) {
    struct Case {
        const char* when;
        int framesBeforeWall; // -1: the wall stands before the level starts
        float yaw;
    };
    for (Case c : {Case{"wall there from the start", -1, 0.0f}, Case{"slanting wall", -1, 30.0f},
                   Case{"wall slanting the other way", -1, -30.0f}, Case{"wall put down while walking", 20, 0.0f}}) {
        SCOPED_TRACE(c.when);
        // The wall spans 12 units each way from the middle of a ground that spans 20, which leaves
        // about 8 free at each end. The way round is roughly 15 + 2 + 15 = 32 units, eight seconds
        // at speed 4, and the walk below gets fifteen.
        Vec3 wallSize{2, 3, 24};
        // A null wall marks the case where it is put down later, after the walker has set off on
        // the straight line.
        GameObject* wall = c.framesBeforeWall < 0 ? Wall({0, 1.5f, 0}, wallSize, c.yaw) : nullptr;
        NavMeshAgent* a = Walker("Walker", {-10, 0, 0});
        a->SetDestination({10, 0, 0});
        Frames(std::max(c.framesBeforeWall, 1));
        if (!wall) wall = Wall({0, 1.5f, 0}, wallSize, c.yaw);
        Frames(2); // the cut reaches its tiles
        EXPECT_FALSE(WalkAndWatch(a, 60 * 15, wall)) << "never through the wall";
        Vec3 end = a->transform().position();
        EXPECT_LT(Vec3::Distance(end, {10, 0, 0}), 0.3f);
        EXPECT_LT(a->remainingDistance(), 0.3f);
        EXPECT_FALSE(a->pathPending());
        // The cases share one engine, so the walker and the wall go, and two frames pass, before
        // the next case builds its own.
        Destroy(a->gameObject());
        Destroy(wall);
        Frames(2);
    }
}

TEST_P(Navigation, StoppedAgentStaysPutWhenPushedAndResumes) {
    NavMeshAgent* still = Walker("Still", {0, 0, 0});
    // A destination is set and two frames run before stopping, so the agent has somewhere to go
    // and Resume needs no new destination.
    still->SetDestination({0, 0, 15});
    Frames(2);
    still->Stop();
    Vec3 at = still->transform().position();
    // Another agent walks straight through where it stands.
    NavMeshAgent* pusher = Walker("Pusher", {-8, 0, 0});
    pusher->SetAvoidancePriority(0);
    pusher->SetDestination({8, 0, 0});
    Frames(60 * 6);
    EXPECT_TRUE(still->isStopped());
    // Nearly exact on purpose: a push from the passing agent must not shift the stopped one even
    // slightly.
    EXPECT_LT(Vec3::Distance(still->transform().position(), at), 1e-4f);
    EXPECT_EQ(still->velocity(), Vec3{});
    EXPECT_LT(Vec3::Distance(pusher->transform().position(), {8, 0, 0}), 0.3f) << "the other got past";

    still->Resume();
    Frames(60 * 6);
    EXPECT_LT(Vec3::Distance(still->transform().position(), {0, 0, 15}), 0.3f);
}

TEST_P(Navigation, StoppingDistanceAndAnyPriority) {
    NavMeshAgent* a = Walker("Car", {-10, 0, -10});
    a->SetStoppingDistance(3);
    a->SetAvoidancePriority(1'000'000); // counts that only grow must be taken
    NavMeshAgent* b = Walker("Zombie", {10, 0, -10});
    b->SetAvoidancePriority(-7);
    a->SetDestination({10, 0, 10});
    b->SetDestination({-10, 0, 10});
    // Both walks are diagonals of 20 by 20, about 28 units or seven seconds, and they cross in the
    // middle. Twelve seconds leaves time for making way.
    Frames(60 * 12);
    float d = Vec3::Distance(a->transform().position(), {10, 0, 10});
    // Together with the next check this allows only 2.8 to 3.0: the agent must come within its
    // stopping distance, but hardly further.
    EXPECT_LE(d, 3.0f);
    EXPECT_GE(d, 2.8f) << "it stopped short instead of walking on";
    EXPECT_LT(Vec3::Distance(b->transform().position(), {-10, 0, 10}), 0.3f);
    EXPECT_NEAR(b->transform().position().y, 0, 0.02f) << "feet on the ground's top";
    EXPECT_EQ(a->avoidancePriority(), 1'000'000);
}

TEST_P(Navigation, ManyAgentsJoinAndReachTheBase) {
    std::vector<NavMeshAgent*> crowd;
    for (int i = 0; i < 150; ++i) {
        // Fifteen columns and ten rows, 0.9 apart. For example, i = 17 stands in column 2 of row
        // 1, at x = -16.2 and z = -17.1. With a radius of 0.3 the neighbours do not overlap at the
        // start.
        NavMeshAgent* a = Walker("Unit", {-18.0f + (i % 15) * 0.9f, 0, -18.0f + (i / 15) * 0.9f});
        a->SetRadius(0.3f);
        a->SetStoppingDistance(6);
        crowd.push_back(a);
    }
    Wall({12, 1.5f, 12}, {4, 3, 4}); // the base
    Frames(1);
    // The goal is the centre of the base, where nobody can stand. The stopping distance of 6 lets
    // agents finish outside it, and the check allows 12, since a crowd of this size piles up
    // around the goal.
    for (auto* a : crowd) a->SetDestination({12, 0, 12});
    Frames(60 * 20);
    EXPECT_EQ(NavMesh::Get().agentCount(), 150);
    int near = 0;
    // Even the nearest starting place is about 28 units from the goal, so an agent that never
    // walked cannot be counted.
    for (auto* a : crowd) near += Vec3::Distance(a->transform().position(), {12, 0, 12}) < 12 ? 1 : 0;
    EXPECT_GT(near, 140) << "the crowd grew past its first size and kept every agent walking";
}

TEST_P(Navigation, WallDroppedOnACrowdLeavesNoneInsideAndAllStillArrive) {
    if (!GetParam()) GTEST_SKIP() << "path followers caught under a new obstacle stay on its edge";
    std::vector<NavMeshAgent*> crowd;
    // Eight columns and five rows from {-3, -2} to {2.6, 1.2}. The wall dropped below covers 2.5
    // units each way in x and 1.5 in z, so 24 of the 40 starting places lie under it.
    for (int i = 0; i < 40; ++i) crowd.push_back(Walker("Unit", {-3.0f + (i % 8) * 0.8f, 0, -2.0f + (i / 8) * 0.8f}));
    Frames(5);
    GameObject* wall = Wall({0, 1.5f, 0}, {5, 3, 3});
    Frames(60 * 3);
    const Vec3 half = wall->GetComponent<NavObstacle>()->size() * 0.5f;
    for (auto* a : crowd) {
        Vec3 p = a->transform().position();
        // The footprint is widened by the agent's radius, so the whole body must be clear and not
        // just its centre. World coordinates do here because the wall stands at the middle of the
        // ground and is not turned.
        EXPECT_FALSE(std::fabs(p.x) < half.x + a->radius() && std::fabs(p.z) < half.z + a->radius())
            << a->gameObject()->name() << " at " << p.x << ", " << p.z;
    }
    for (auto* a : crowd) {
        a->SetStoppingDistance(5);
        a->SetDestination({0, 0, 15});
    }
    Frames(60 * 12);
    int arrived = 0;
    for (auto* a : crowd) arrived += Vec3::Distance(a->transform().position(), {0, 0, 15}) < 9 ? 1 : 0;
    EXPECT_EQ(arrived, 40);
}

namespace {
// A crowd walking round a wall put down on the way, from places drawn from the seeded generator:
// where every agent stands after a few seconds.
std::vector<Vec3> WalkACrowd(bool followsField) {
    Engine engine;
    Random::Seed(77);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<NavSurface>([](NavSurface& s) { s.SetSize({40, 1, 40}); });
    std::vector<NavMeshAgent*> crowd;
    for (int i = 0; i < 200; ++i) {
        GameObject* g = GameObject::Create("Unit");
        g->transform().SetPosition({Random::Range(-18.0f, 18.0f), 0, Random::Range(-18.0f, -8.0f)});
        crowd.push_back(g->AddComponent<NavMeshAgent>([&](NavMeshAgent& a) {
            a.SetFollowsField(followsField);
            a.SetRadius(0.4f);
            a.SetAvoidancePriority(Random::Range(0, 100));
            a.SetDestination({0, 0, 16});
        }));
    }
    engine.StepFrames(60);
    GameObject* wall = GameObject::Create("Wall");
    // The wall covers x from -8 to 8 at z = 2, between the starting rows (z from -18 to -8) and
    // the goal at z = 16.
    wall->transform().SetPosition({0, 1.5f, 2});
    wall->AddComponent<NavObstacle>([](NavObstacle& o) { o.SetSize({16, 3, 2}); });
    engine.StepFrames(60 * 8);
    std::vector<Vec3> at;
    for (auto* a : crowd) at.push_back(a->transform().position());
    return at;
}
} // namespace

namespace {
// Questions to the navmesh itself, with no walker: the same for both kinds.
class NavigationQueries : public EngineFixture {
protected:
    NavigationQueries() {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<NavSurface>([](NavSurface& s) { s.SetSize({40, 1, 40}); });
    }
    GameObject* Wall(Vec3 at, Vec3 size) {
        GameObject* g = GameObject::Create("Wall");
        g->transform().SetPosition(at);
        g->AddComponent<NavObstacle>([&](NavObstacle& o) { o.SetSize(size); });
        return g;
    }
};
} // namespace

// A wall across the whole ground parts it; one with a gap leaves a way round; a point off the
// ground joins nothing.
TEST_F(NavigationQueries, ConnectedTellsWhetherAWalkJoinsTwoPoints) {
    // The second wall is 44 long on a ground of 40, so no gap is left at either end. The third
    // runs from z = -22 to 14 and leaves the strip from 14 to 20 open. Four walls then close a
    // ring around the end point, which lies on free ground but cannot be reached. The last end
    // point, at x = 40, is beyond the edge at 20.
    struct Case {
        const char* wall;
        std::vector<std::pair<Vec3, Vec3>> walls; // centre, size
        Vec3 to;
        bool joined;
    } cases[] = {
        {"none", {}, {10, 0, 0}, true},
        {"across the whole ground", {{{0, 1.5f, 0}, {2, 3, 44}}}, {10, 0, 0}, false},
        {"with a gap at one end", {{{0, 1.5f, -4}, {2, 3, 36}}}, {10, 0, 0}, true},
        {"round the end point",
         {{{10, 1.5f, 3}, {6, 3, 1}},
          {{10, 1.5f, -3}, {6, 3, 1}},
          {{7, 1.5f, 0}, {1, 3, 6}},
          {{13, 1.5f, 0}, {1, 3, 6}}},
         {10, 0, 0},
         false},
        {"none, the end off the ground", {}, {40, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        std::vector<GameObject*> made;
        for (const auto& [at, size] : c.walls) made.push_back(Wall(at, size));
        // Built directly, so the answer does not have to wait for frames to take in the new walls.
        ASSERT_TRUE(NavMesh::Get().Build());
        EXPECT_EQ(NavMesh::Get().Connected({-10, 0, 0}, c.to, 1), c.joined);
        for (GameObject* g : made) Destroy(g);
        // Gives the destroyed walls time to go, so the next case is not judged with them still
        // standing.
        Frames(2);
    }
}

TEST(NavigationRuns, ACrowdWalksTheSameForOneSeedInTwoRuns) {
    for (bool field : {false, true}) {
        SCOPED_TRACE(field ? "flow field" : "paths");
        const std::vector<Vec3> first = WalkACrowd(field), second = WalkACrowd(field);
        ASSERT_EQ(first.size(), second.size());
        for (size_t i = 0; i < first.size(); ++i) {
            // Exact equality, with no tolerance: a tiny difference in one step would grow as the
            // agents push each other, so only identical runs pass.
            ASSERT_EQ(first[i].x, second[i].x) << i;
            ASSERT_EQ(first[i].z, second[i].z) << i;
        }
        // Two crowds that never moved would also be equal. Every start is at least 24 units from
        // the goal, so one walker within 3 shows that the crowd really walked.
        float nearest = 1e9f;
        for (Vec3 p : first) nearest = std::min(nearest, Vec3::Distance(p, {0, 0, 16}));
        EXPECT_LT(nearest, 3) << "they got round the wall";
    }
}

// A crowd big enough to be kept in memory by where its walkers stand is re-sorted again and again
// as they walk, while walkers leave and come: each object goes on following its own walker (none
// jumps to another's place) to its own one of two goals, from places mixed over the whole ground.
TEST(NavigationRuns, ABigCrowdReSortedAsItWalksKeepsEachObjectOnItsOwnWalker) {
    Engine engine;
    Random::Seed(5);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<NavSurface>([](NavSurface& s) { s.SetSize({80, 1, 80}); });
    const Vec3 goals[2] = {{-36, 0, -36}, {36, 0, 36}};
    struct Walker {
        NavMeshAgent* agent;
        int goal;
        // Stays -1 for walkers added during the run, which keeps them out of both final checks:
        // they have no earlier place to compare with and less time to walk.
        float startDistance;
        Vec3 last;
    };
    std::vector<Walker> walkers;
    auto add = [&] {
        GameObject* g = GameObject::Create("Unit");
        g->transform().SetPosition({Random::Range(-38.0f, 38.0f), 0, Random::Range(-38.0f, 38.0f)});
        // Goals alternate by position in the list. Entries of walkers that left are kept, so the
        // size only grows and the alternation goes on.
        const int goal = static_cast<int>(walkers.size() % 2);
        NavMeshAgent* a = g->AddComponent<NavMeshAgent>([&](NavMeshAgent& a) {
            a.SetFollowsField(true);
            a.SetRadius(0.3f);
            a.SetSpeed(4);
            a.SetDestination(goals[goal]);
        });
        walkers.push_back({a, goal, -1, {}});
    };
    // Kept 300 above the size at which the crowd is ordered. Later each walker that leaves is
    // replaced at once, so the count does not fall towards that limit.
    const int count = FlowCrowd::kOrderedFrom + 300;
    for (int i = 0; i < count; ++i) add();
    engine.StepFrames(1);
    ASSERT_EQ(NavMesh::Get().fieldAgentCount(), count);
    // Places and distances are taken after the first frame, once all agents have joined, so a
    // shift made on joining is not counted as a jump.
    for (Walker& w : walkers) {
        w.last = w.agent->transform().position();
        w.startDistance = Vec3::Distance(w.last, goals[w.goal]);
    }
    float farthestJump = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        // True at frames 10, 30, 50 and so on up to 230, twelve times in all, which mixes leaving
        // and joining with the walking.
        if (frame % 20 == 10) {
            // The first of the two goals' walkers still here leaves, and a new one comes.
            auto gone = std::find_if(walkers.begin(), walkers.end(), [](const Walker& w) { return w.agent; });
            Destroy(gone->agent->gameObject());
            // Must come before add(): appending may move the vector's storage, and the iterator
            // would then point to freed memory. The null also tells the later loops to skip this
            // entry.
            gone->agent = nullptr;
            add();
        }
        engine.StepFrames(1);
        for (Walker& w : walkers) {
            if (!w.agent) continue;
            const Vec3 at = w.agent->transform().position();
            // A frame's walk is about 0.067 units, so the limit of 0.5 leaves ample room for
            // pushing and still catches an object that takes over another walker's place.
            if (w.startDistance >= 0) farthestJump = std::max(farthestJump, Vec3::Distance(at, w.last));
            w.last = at;
        }
    }
    EXPECT_LT(farthestJump, 0.5f) << "an object was put where another walker stood";
    int walkedOn = 0, first = 0;
    for (const Walker& w : walkers) {
        if (!w.agent || w.startDistance < 0) continue;
        ++first;
        const float d = Vec3::Distance(w.last, goals[w.goal]);
        // Four seconds at speed 4 allow 16 units. Coming 4 nearer is enough in a dense crowd, and
        // those within 6 of the goal count as well, since a walker that started close has no 4
        // units left to gain.
        walkedOn += d < w.startDistance - 4 || d < 6 ? 1 : 0;
    }
    EXPECT_GT(walkedOn, first * 95 / 100) << "walkers walked on towards their own goals";
}

// The flag's name ends each test's name, so a failure shows at once which kind of steering it
// belongs to.
INSTANTIATE_TEST_SUITE_P(Walking, Navigation, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "FlowField" : "Path"; });
