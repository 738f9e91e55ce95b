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

class PhysicsContacts : public EngineFixture {
protected:
    // A trigger zone at the origin and a unit that walks into it.
    GameObject* zone = Ball("Zone", {0, 0, 0}, 2, true);
    GameObject* unit = Ball("Unit", {10, 0, 0}, 0.5f, false);
    ContactLog& zoneLog() { return *zone->GetComponent<ContactLog>(); }
    ContactLog& unitLog() { return *unit->GetComponent<ContactLog>(); }
};
} // namespace

TEST_F(PhysicsContacts, TriggerBeginsOnceLastsEachStepAndEndsOnce) {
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

TEST_F(PhysicsContacts, LeavingColliderEndsItsContactsAtOnce) {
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

TEST_F(PhysicsContacts, DestroyingTriggerInItsOwnCallbackIsSafe) {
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

TEST_F(PhysicsContacts, SphereRadiusChangeTakesEffectAtOnce) {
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

TEST_F(PhysicsContacts, OverlapSphereListsCollidersInsideOnMaskedLayers) {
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

TEST_F(PhysicsContacts, LayerMatrixKeepsLayersApart) {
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

TEST_F(PhysicsContacts, FallingBodyHitsGroundOnceWithContactPoint) {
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

TEST_F(PhysicsContacts, ImpulseMovesDynamicBody) {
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
