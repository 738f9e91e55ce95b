#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace eng;

namespace {
// Writes every contact its object hears as "begin:Other", "stay:Other", "end:Other", "hit:Other".
class ContactLog final : public Component {
public:
    std::vector<std::string> lines;
    std::vector<Collision> hits;
    void OnTriggerBegin(Collider& o) override { lines.push_back("begin:" + o.gameObject()->name()); }
    void OnTriggerStay(Collider& o) override { lines.push_back("stay:" + o.gameObject()->name()); }
    void OnTriggerEnd(Collider& o) override { lines.push_back("end:" + o.gameObject()->name()); }
    void OnCollisionBegin(const Collision& c) override {
        lines.push_back("hit:" + c.gameObject->name());
        hits.push_back(c);
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

GameObject* Ball(const char* name, Vec3 at, float radius, bool trigger) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    g->AddComponent<SphereCollider>([&](SphereCollider& s) {
        s.SetRadius(radius);
        s.SetTrigger(trigger);
    });
    g->AddComponent<ContactLog>();
    return g;
}

// Every case runs with pairs of balls found by the physics world's grid and by Bullet alone.
class PhysicsContacts : public EngineFixture, public ::testing::WithParamInterface<bool> {
protected:
    PhysicsContacts() { PhysicsWorld::Get().SetBallGrid(GetParam()); }
    // A trigger zone at the origin and a unit that walks into it.
    GameObject* zone = Ball("Zone", {0, 0, 0}, 2, true);
    GameObject* unit = Ball("Unit", {10, 0, 0}, 0.5f, false);
    ContactLog& zoneLog() { return *zone->GetComponent<ContactLog>(); }
    ContactLog& unitLog() { return *unit->GetComponent<ContactLog>(); }
};
} // namespace

TEST_P(PhysicsContacts, TriggerBeginsOnceLastsEachStepAndEndsOnce) {
    Frames(2);
    EXPECT_TRUE(zoneLog().lines.empty());
    unit->transform().SetPosition({1, 0, 0});
    Frames(3);
    EXPECT_EQ(zoneLog().lines, (std::vector<std::string>{"begin:Unit", "stay:Unit", "stay:Unit"}));
    EXPECT_EQ(unitLog().lines, (std::vector<std::string>{"begin:Zone", "stay:Zone", "stay:Zone"}));
    unit->transform().SetPosition({10, 0, 0});
    Frames(2);
    EXPECT_EQ(zoneLog().Count("end:Unit"), 1);
    EXPECT_EQ(zoneLog().lines.back(), "end:Unit");
    EXPECT_EQ(unitLog().Count("end:Zone"), 1);
}

TEST_P(PhysicsContacts, LeavingColliderEndsItsContactsAtOnce) {
    struct Case {
        const char* how;
        void (*leave)(GameObject&);
        int framesToEnd; // destruction happens at the end of the frame
    };
    const Case cases[] = {
        {"disable collider", [](GameObject& g) { g.GetComponent<SphereCollider>()->SetEnabled(false); }, 0},
        {"deactivate object", [](GameObject& g) { g.SetActive(false); }, 0},
        {"destroy object", [](GameObject& g) { Destroy(&g); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GameObject* u = Ball("Walker", {1, 0, 0}, 0.5f, false);
        Ref<GameObject> walker(u);
        Frames(2);
        ASSERT_EQ(zoneLog().Count("begin:Walker"), 1);
        c.leave(*u);
        Frames(c.framesToEnd);
        EXPECT_EQ(zoneLog().Count("end:Walker"), 1);
        EXPECT_EQ(zoneLog().lines.back(), "end:Walker");
        int staysBefore = zoneLog().Count("stay:Walker");
        Frames(2);
        EXPECT_EQ(zoneLog().Count("stay:Walker"), staysBefore) << "no contact after leaving";
        EXPECT_EQ(zoneLog().Count("end:Walker"), 1);
        if (GameObject* g = walker.Get()) Destroy(g);
        Frames(1);
        zoneLog().lines.clear();
    }
}

TEST_P(PhysicsContacts, DestroyingTriggerInItsOwnCallbackIsSafe) {
    struct Bomb final : Component {
        void OnTriggerBegin(Collider&) override { Destroy(gameObject()); }
    };
    zone->AddComponent<Bomb>();
    unit->transform().SetPosition({0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(unitLog().Count("begin:Zone"), 1);
    Frames(1);
    EXPECT_EQ(unitLog().Count("end:Zone"), 1);
    EXPECT_EQ(engine().Find("Zone"), nullptr);
}

TEST_P(PhysicsContacts, SphereRadiusChangeTakesEffectAtOnce) {
    unit->transform().SetPosition({5, 0, 0});
    Frames(1);
    auto& world = PhysicsWorld::Get();
    EXPECT_TRUE(world.OverlapSphere({3.2f, 0, 0}, 0.5f).empty()) << "the zone reaches 2";
    zone->GetComponent<SphereCollider>()->SetRadius(5);
    auto inside = world.OverlapSphere({3.2f, 0, 0}, 0.5f, PhysicsWorld::kAllLayers, TriggerQuery::Collide);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0]->gameObject(), zone);
    Frames(1);
    EXPECT_EQ(zoneLog().Count("begin:Unit"), 1);
}

TEST_P(PhysicsContacts, OverlapSphereListsCollidersInsideOnMaskedLayers) {
    int enemy = Layers::NameToLayer("Enemy");
    GameObject* near = Ball("Near", {3, 0, 0}, 0.5f, false);
    GameObject* nearEnemy = Ball("NearEnemy", {0, 3, 0}, 0.5f, false);
    nearEnemy->SetLayer(enemy);
    Ball("Far", {0, 0, 6}, 0.5f, false);
    Frames(1);
    auto names = [](std::vector<Collider*> cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject()->name());
        std::sort(out.begin(), out.end());
        return out;
    };
    auto& world = PhysicsWorld::Get();
    EXPECT_EQ(names(world.OverlapSphere({0, 0, 0}, 3.2f)), (std::vector<std::string>{"Near", "NearEnemy"}))
        << "solid colliders only; the zone is a trigger";
    EXPECT_EQ(names(world.OverlapSphere({0, 0, 0}, 3.2f, Layers::Mask("Enemy"))),
              (std::vector<std::string>{"NearEnemy"}));
    EXPECT_EQ(names(world.OverlapSphere({0, 0, 0}, 3.2f, PhysicsWorld::kAllLayers, TriggerQuery::Collide)),
              (std::vector<std::string>{"Near", "NearEnemy", "Zone"}));
    (void)near;
}

TEST_P(PhysicsContacts, LayerMatrixKeepsLayersApart) {
    int a = Layers::NameToLayer("Player"), b = Layers::NameToLayer("Enemy");
    zone->SetLayer(a);
    unit->SetLayer(b);
    PhysicsWorld::Get().SetLayerCollision(a, b, false);
    unit->transform().SetPosition({1, 0, 0});
    Frames(2);
    EXPECT_TRUE(zoneLog().lines.empty());
    PhysicsWorld::Get().SetLayerCollision(a, b, true);
    Frames(1);
    EXPECT_EQ(zoneLog().Count("begin:Unit"), 1);
}

TEST_P(PhysicsContacts, FallingBodyHitsGroundOnceWithContactPoint) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 20});
    ground->AddComponent<BoxCollider>([](BoxCollider& b) { b.SetSize({20, 1, 20}); });
    GameObject* ball = Ball("Ball", {0, 3, 20}, 0.25f, false);
    ball->AddComponent<Rigidbody>();
    Frames(120);
    auto& log = unitLog(); // untouched bystander
    EXPECT_TRUE(log.lines.empty());
    auto& ballLog = *ball->GetComponent<ContactLog>();
    ASSERT_EQ(ballLog.Count("hit:Ground"), 1) << "resting on the ground is one collision";
    const Collision& hit = ballLog.hits[0];
    EXPECT_EQ(hit.collider, ground->GetComponent<BoxCollider>());
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_NEAR(hit.GetContact(0).point.z, 20.0f, 0.05f);
    EXPECT_GT(hit.GetContact(0).normal.y, 0.9f) << "normal points from the ground to the ball";
    EXPECT_LT(hit.relativeVelocity.y, -1.0f) << "it was falling";
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.05f) << "the body came to rest on the ground";
}

TEST_P(PhysicsContacts, ImpulseMovesDynamicBody) {
    GameObject* ball = Ball("Shot", {0, 50, 0}, 0.2f, false);
    auto* rb = ball->AddComponent<Rigidbody>([](Rigidbody& r) {
        r.SetUseGravity(false);
        r.SetMass(2);
    });
    rb->AddForce({0, 0, 20}, ForceMode::Impulse);
    Frames(60);
    EXPECT_NEAR(rb->velocity().z, 10.0f, 1e-3f);
    EXPECT_NEAR(ball->transform().position().z, 10.0f, 0.3f);
    EXPECT_NEAR(ball->transform().position().y, 50.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Pairs, PhysicsContacts, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "BallGrid" : "Bullet"; });

namespace {
// Walks its object to and fro along a straight line, turning at the edge of the field.
class Pacer final : public Component {
public:
    Vec3 velocity;
    void OnUpdate() override {
        Vec3 p = transform().position() + velocity / 60.0f;
        if (std::fabs(p.x) > 12) velocity.x = -velocity.x;
        if (std::fabs(p.z) > 12) velocity.z = -velocity.z;
        transform().SetPosition(p);
    }
};

// A fast shot: spent on what it hits, it flies again from where it started; one that left the
// field comes back in at the far side.
class Shot final : public Component {
public:
    Vec3 start, velocity;
    void OnFirstFrame() override { Fire(start); }
    void OnUpdate() override {
        Vec3 p = transform().position();
        if (std::fabs(p.x) > 13 || std::fabs(p.z) > 13) transform().SetPosition({-p.x * 0.9f, p.y, -p.z * 0.9f});
    }
    void OnCollisionBegin(const Collision&) override { Fire(start); }

private:
    void Fire(Vec3 from) {
        transform().SetPosition(from);
        GetComponent<Rigidbody>()->SetVelocity(velocity);
    }
};

// What a ray along x at row `z` hits first, with triggers or without, and what a ball at the
// middle of the row overlaps, names sorted.
std::string Probe(float z) {
    auto& world = PhysicsWorld::Get();
    std::string line = "ray " + std::to_string(static_cast<int>(z));
    for (TriggerQuery q : {TriggerQuery::Ignore, TriggerQuery::Collide}) {
        auto hit = world.Raycast({{-14, 0.1f, z}, {1, 0, 0}}, PhysicsWorld::kUnlimited, PhysicsWorld::kAllLayers, q);
        char at[64];
        std::snprintf(at, sizeof at, " %.2f", hit ? hit->distance : -1.0f);
        line += " " + (hit ? hit->gameObject->name() : std::string("none")) + at;
    }
    std::vector<std::string> names;
    for (Collider* c : world.OverlapSphere({0, 0, z}, 3)) names.push_back(c->gameObject()->name());
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) line += " " + n;
    return line;
}

// A battle in small: gun ranges of several sizes (one growing, one on a layer that meets no
// walkers, one a box), walkers of several sizes, some on kinematic bodies, bumping into each
// other, fast shots spent on them; one walker switches off and on; rays and ball queries
// across the field each frame. Every line an object hears, by frame.
std::vector<std::string> PlayBattle(bool grid, bool shots = false, bool walkersMeet = true) {
    Engine engine;
    auto& world = PhysicsWorld::Get();
    world.SetBallGrid(grid);
    const int player = Layers::NameToLayer("Player"), enemy = Layers::NameToLayer("Enemy");
    const int hidden = Layers::NameToLayer("Bullet");
    world.SetLayerCollision(hidden, enemy, false);
    // As in the battle: neither walkers nor ranges meet their own kind.
    for (auto [a, b] : {std::pair{enemy, enemy}, {player, player}, {hidden, hidden}, {hidden, player}})
        if (!walkersMeet) world.SetLayerCollision(a, b, false);
    std::vector<GameObject*> all;
    const Vec3 ranges[] = {{-6, 0, -6}, {6, 0, -6}, {0, 0, 0}, {-6, 0, 6}, {6, 0, 6}, {0, 0.5f, 8}};
    for (int i = 0; i < 6; ++i) {
        GameObject* g = Ball(("Range" + std::to_string(i)).c_str(), ranges[i], 1.5f + i * 0.7f, true);
        g->SetLayer(i == 5 ? hidden : player);
        all.push_back(g);
    }
    GameObject* box = GameObject::Create("BoxRange");
    box->transform().SetPosition({0, 0, -10});
    box->AddComponent<BoxCollider>([](BoxCollider& b) {
        b.SetSize({6, 2, 2});
        b.SetTrigger(true);
    });
    box->AddComponent<ContactLog>();
    all.push_back(box);
    for (int i = 0; i < 40; ++i) {
        Vec3 at{-11.0f + (i % 8) * 3.1f, (i % 3) * 0.2f, -11.0f + (i / 8) * 5.3f};
        GameObject* g = Ball(("Walker" + std::to_string(i)).c_str(), at, 0.3f + (i % 4) * 0.1f, false);
        g->SetLayer(enemy);
        if (i % 5 == 0) g->AddComponent<Rigidbody>([](Rigidbody& r) { r.SetKinematic(true); });
        g->AddComponent<Pacer>()->velocity = {std::sin(i * 1.7f) * 4, 0, std::cos(i * 2.3f) * 4};
        all.push_back(g);
    }
    for (int i = 0; i < (shots ? 6 : 0); ++i) {
        GameObject* g =
            Ball(("Shot" + std::to_string(i)).c_str(), {-12.0f + i * 4.5f, 0.1f, 12.0f - i * 3.7f}, 0.15f, false);
        g->AddComponent<Rigidbody>([](Rigidbody& r) { r.SetUseGravity(false); });
        // A shot and the box are a pair of Bullet's own in both ways, and the step Bullet lets go
        // of such a pair after they part hangs on what else its cache holds: they do not meet.
        g->SetLayer(Layers::NameToLayer("Shot"));
        world.SetLayerCollision(g->layer(), box->layer(), false);
        Shot* shot = g->AddComponent<Shot>();
        shot->start = g->transform().position();
        shot->velocity = {std::cos(i * 1.3f) * 30, 0, std::sin(i * 1.3f) * 30};
        all.push_back(g);
    }
    std::vector<std::string> heard;
    for (int frame = 0; frame < 400; ++frame) {
        if (frame == 150) all[2]->GetComponent<SphereCollider>()->SetRadius(6);
        if (frame == 200) all[10]->GetComponent<SphereCollider>()->SetEnabled(false);
        if (frame == 260) all[10]->GetComponent<SphereCollider>()->SetEnabled(true);
        engine.StepFrames(1);
        for (GameObject* g : all) {
            ContactLog& log = *g->GetComponent<ContactLog>();
            for (const std::string& line : log.lines)
                heard.push_back(std::to_string(frame) + " " + g->name() + " " + line);
            for (const Collision& c : log.hits) {
                const ContactPoint& q = c.GetContact(0);
                if (shots) {
                    // Which of Bullet's two contacts of a fast body (swept or found) comes first
                    // depends on the age of the pair, not on what was hit.
                    heard.push_back(std::to_string(frame) + " " + g->name() + " hit:" + c.gameObject->name());
                    continue;
                }
                char at[96];
                // Adding zero turns -0 into 0: which of the two a side gets is no difference.
                std::snprintf(at, sizeof at, " at %.2f %.2f %.2f n %.2f %.2f %.2f", q.point.x + 0.0f, q.point.y + 0.0f,
                              q.point.z + 0.0f, q.normal.x + 0.0f, q.normal.y + 0.0f, q.normal.z + 0.0f);
                heard.push_back(std::to_string(frame) + " " + g->name() + " hit:" + c.gameObject->name() + at);
            }
            log.lines.clear();
            log.hits.clear();
        }
        if (!shots) continue;
        for (float z : {-8.0f, -3.0f, 2.0f, 7.0f}) heard.push_back(std::to_string(frame) + " " + Probe(z));
    }
    return heard;
}

int Heard(const std::vector<std::string>& lines, const std::string& what) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(what) != std::string::npos; }));
}
} // namespace

TEST(BallGrid, HearsWhatBulletHearsOnTheSameBattle) {
    const std::vector<std::string> grid = PlayBattle(true), bullet = PlayBattle(false);
    EXPECT_GT(Heard(bullet, " begin:Walker"), 40);
    EXPECT_GT(Heard(bullet, " end:Walker"), 40);
    EXPECT_GT(Heard(bullet, " hit:Walker"), 10) << "walkers bump into each other";
    EXPECT_GT(Heard(bullet, "BoxRange begin:"), 0);
    EXPECT_EQ(Heard(bullet, "Range5 begin:Walker"), 0) << "its layer meets no walker";
    for (size_t i = 0; i < std::min(grid.size(), bullet.size()); ++i) ASSERT_EQ(grid[i], bullet[i]) << "line " << i;
    EXPECT_EQ(grid.size(), bullet.size());
}

// Walkers that pass through each other, as in the battle: only the few ranges look for them.
TEST(BallGrid, HearsWhatBulletHearsWhenWalkersPassThroughEachOther) {
    const std::vector<std::string> grid = PlayBattle(true, false, false), bullet = PlayBattle(false, false, false);
    EXPECT_GT(Heard(bullet, " begin:Walker"), 40);
    EXPECT_EQ(Heard(bullet, " hit:Walker"), 0);
    EXPECT_EQ(grid, bullet);
}

// Fast bodies among the balls, rays and ball queries: the same lines each frame, in any order
// within the frame (the two ways find the pairs in different orders).
TEST(BallGrid, ShotsRaysAndQueriesMeetTheBallsAsInBullet) {
    std::vector<std::string> grid = PlayBattle(true, true), bullet = PlayBattle(false, true);
    EXPECT_GT(Heard(bullet, "hit:Shot"), 10) << "shots hit walkers";
    EXPECT_GT(Heard(bullet, "Range2 begin:Shot"), 2) << "shots cross the ranges";
    EXPECT_GT(Heard(bullet, " Walker"), 400) << "rays and queries find walkers";
    auto byFrame = [](std::vector<std::string>& lines) {
        std::stable_sort(lines.begin(), lines.end(),
                         [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
        for (size_t i = 0, j = 0; i < lines.size(); i = j) {
            for (j = i; j < lines.size() && std::stoi(lines[j]) == std::stoi(lines[i]);) ++j;
            std::sort(lines.begin() + i, lines.begin() + j);
        }
    };
    byFrame(grid);
    byFrame(bullet);
    for (size_t i = 0; i < std::min(grid.size(), bullet.size()); ++i) ASSERT_EQ(grid[i], bullet[i]) << "line " << i;
    EXPECT_EQ(grid.size(), bullet.size());
}

namespace {
// A crowd of balls by the origin, one of them walking far off past a range standing alone out
// there, balls taken out and new ones put in as it goes, a ray cast at the walker each frame:
// every line heard and every ray's hit, by frame.
std::vector<std::string> PlayFarWalk(bool grid) {
    Engine engine;
    PhysicsWorld::Get().SetBallGrid(grid);
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 20; ++i)
        crowd.push_back(Ball(("Walker" + std::to_string(i)).c_str(), {i * 0.7f - 7, 0, (i % 4) * 0.7f}, 0.4f, false));
    Ball("Near", {0, 0, 0}, 3, true);
    Ball("Post", {250, 0, 0}, 5, true);
    std::vector<std::string> heard;
    for (int frame = 0; frame < 150; ++frame) {
        crowd[0]->transform().SetPosition({frame * 2.5f, 0, 0});
        if (frame % 10 == 5) {
            Destroy(crowd[1 + frame / 10]);
            Ball(("New" + std::to_string(frame)).c_str(), {frame * 0.1f - 7, 0, -0.5f}, 0.4f, false);
        }
        engine.StepFrames(1);
        const std::string at = std::to_string(frame) + " ";
        for (ContactLog* log : engine.FindAll<ContactLog>()) {
            for (const std::string& line : log->lines) heard.push_back(at + log->gameObject()->name() + " " + line);
            log->lines.clear();
        }
        auto hit = PhysicsWorld::Get().Raycast({{frame * 2.5f, 0, -5}, {0, 0, 1}}, 20);
        heard.push_back(at + "ray " + (hit ? hit->gameObject->name() : std::string("none")));
    }
    return heard;
}
} // namespace

// The grid's cells lie over where the balls were: a ball that walks far past them, and balls
// that come and go, are met as Bullet meets them.
TEST(BallGrid, BallsFarOffAndComingAndGoingMeetAsInBullet) {
    const std::vector<std::string> grid = PlayFarWalk(true), bullet = PlayFarWalk(false);
    EXPECT_GT(Heard(bullet, "Post begin:Walker0"), 0);
    EXPECT_GT(Heard(bullet, "Post end:Walker0"), 0);
    EXPECT_GT(Heard(bullet, "ray Walker0"), 100);
    EXPECT_GT(Heard(bullet, "Near begin:New"), 0);
    EXPECT_EQ(grid, bullet);
}
