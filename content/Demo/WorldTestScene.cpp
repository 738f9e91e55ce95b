/*
 * Sets up a small battle by hand: cameras first, then the field, the two bases and a wall, then
 * the guns, 24 walkers and some scenery. Objects that shape the walkable area carry a NavSurface
 * or NavObstacle, and the nav mesh is built once they all stand. What happens over time is left to
 * small components: Walker sends its unit to the player's base and back to the start,
 * DeployAtStart asks for the guns on the first frame, and Switch changes the view. The walkers
 * share one animation controller, while each has its own agent, collider and health.
 */
#include "content/Demo/WorldTestScene.h"

#include "content/Templates/BaseGuns.h"
#include "content/Templates/HealthBars.h"
#include "content/Templates/Primitives.h"
#include "content/Templates/WeaponTemplates.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/LineRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene3d/PrimitiveRenderer.h"
#include "engine/scene3d/WorldBar.h"
#include "game/Gameplay/Guns/PlayerBaseManager.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"

namespace content {

namespace {
using namespace eng;

const Color kTestPlayer{0.2f, 0.4f, 0.95f}, kTestEnemy{0.9f, 0.15f, 0.12f}, kTestGround{0.36f, 0.62f, 0.3f};
// Both points lie at ground level, y 0. Solids are placed by their centre, so the builder adds
// half the height: 1 for the base, which is 2 high, and 1.5 for the enemy base, which is 3 high.
const Vec3 kTestBase{0, 0, -14}, kEnemyBase{0, 0, 16};

// Walkers head for the base again when they get there, from the enemy base.
class Walker final : public Component {
protected:
    // This is the only place the destination is set. The warp below does not set it again, so the
    // endless walk relies on the agent keeping it.
    void OnFirstFrame() override { GetComponent<NavMeshAgent>()->SetDestination(kTestBase); }
    void OnUpdate() override {
        auto* agent = GetComponent<NavMeshAgent>();
        // The unit reappears at (0, 0, 12). The enemy base is 6 deep around z 16, so its near face
        // is at z 13 and the walker starts one unit in front of it, outside the obstacle.
        if (agent->remainingDistance() < 0.5f) agent->Warp(kEnemyBase + Vec3{0, 0, -4});
    }
};

class DeployAtStart final : public Component {
protected:
    void OnFirstFrame() override {
        // Waiting for the first frame lets BuildWorldTestScene finish first, with the guns added
        // to the base and the nav mesh built.
        for (int gun : {0, 1, 2}) PlayerBaseManager::Instance()->SpawnNeWeapon(gun);
    }
};

// Makes a root object with a shape and a layer. Colliders and obstacles are left to the caller, so
// a solid that walkers must go round needs its own NavObstacle.
GameObject* Solid(const char* name, int layer, Vec3 at, PrimitiveShape shape, Vec3 size, Color c) {
    GameObject* g = AddPrimitive(name, nullptr, at, shape, size, c);
    g->SetLayer(layer);
    return g;
}

// One looping idea of a walk serves every unit: a controller with a single state that bobs the
// model, shared by all the Animators.
std::shared_ptr<AnimatorController> WalkController() {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip walk;
    walk.name = "Walk";
    walk.motion = ClipMotion::Bob;
    walk.length = 0.45f;
    walk.amplitude = 0.25f;
    c->states.push_back({"Walk", walk});
    return c;
}

void Cameras() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    // The default blend takes two seconds. Switch acts just after time 1.0, so the move to the
    // play view is over at about 3.0.
    cam->AddComponent<CameraBrain>([](CameraBrain& b) { b.SetDefaultBlend({2.0f, BlendCurve::EaseInOut}); });
    GameObject* draw = GameObject::Create("DrawCamera");
    draw->transform().SetPosition({0, 45, -2});
    draw->transform().LookAt({0, 0, 0});
    draw->AddComponent<VirtualCamera>();
    GameObject* play = GameObject::Create("GameplayCamera");
    play->transform().SetPosition({0, 22, -30});
    play->transform().LookAt({0, 0, 2});
    // Switched off before it gets its VirtualCamera, so the overview is the only active view until
    // Switch turns this one on.
    play->SetActive(false);
    play->AddComponent<VirtualCamera>();
    // The play view goes live a second in, and the main camera blends over to it.
    struct Switch final : Component {
        Ref<GameObject> view;
        void OnUpdate() override {
            if (view && Time::time() > 1.0) {
                view->SetActive(true);
                // The switch is needed once, so the component turns itself off and stops checking
                // the time.
                SetEnabled(false);
            }
        }
    };
    // Sits on the main camera, which stays active, and not on the view that it has to wake.
    cam->AddComponent<Switch>([&](Switch& s) { s.view = play; });
}
} // namespace

void BuildWorldTestScene() {
    const int ground = Layers::NameToLayer("Ground"), player = Layers::NameToLayer("Player"),
              enemy = Layers::NameToLayer("Enemy");
    // The walkers' capsules reach down to y 0, which is also the top of the ground box. Without
    // this the two layers would be in touch all the time, though the agents do the moving.
    PhysicsWorld::Get().SetLayerCollision(ground, enemy, false);
    Cameras();

    // One unit thick and centred at y -0.5, so the top surface is at y 0, where the bases, walkers
    // and wall stand.
    GameObject* field = Solid("Ground", ground, {0, -0.5f, 0}, PrimitiveShape::Box, {44, 1, 44}, kTestGround);
    field->GetComponent<PrimitiveRenderer>()->SetCastsShadow(false);
    field->AddComponent<BoxCollider>([](BoxCollider& b) { b.SetSize({44, 1, 44}); });
    field->AddComponent<NavSurface>([](NavSurface& s) { s.SetSize({44, 1, 44}); });

    GameObject* base =
        Solid("PlayerBase", player, kTestBase + Vec3{0, 1, 0}, PrimitiveShape::Box, {5, 2, 5}, kTestPlayer);
    base->AddComponent<BoxCollider>([](BoxCollider& b) { b.SetSize({5, 2, 5}); });
    base->AddComponent<NavObstacle>([](NavObstacle& o) { o.SetSize({5, 2, 5}); });
    GameObject* enemyBase =
        Solid("EnemyBase", enemy, kEnemyBase + Vec3{0, 1.5f, 0}, PrimitiveShape::Box, {6, 3, 6}, kTestEnemy);
    enemyBase->AddComponent<NavObstacle>([](NavObstacle& o) { o.SetSize({6, 3, 6}); });
    enemyBase->AddComponent<WorldBar>([](WorldBar& b) {
        b.SetFill(0.7f);
        b.SetSize({5, 0.4f});
        b.SetOffset({0, 2.6f, 0});
    });
    // Spans x -7 to 7 across the straight line between the bases, so the walkers have to find a
    // way round an end.
    GameObject* wall = Solid("Wall", ground, {0, 1, 3}, PrimitiveShape::Box, {14, 2, 1}, {0.55f, 0.5f, 0.45f});
    wall->AddComponent<NavObstacle>([](NavObstacle& o) { o.SetSize({14, 2, 1}); });

    // The base deploys a minigun, a flame thrower and a mortar on its first frame.
    GameObject::Create("DamageUpgradeManager")->AddComponent<DamageUpgradeManager>();
    WeaponTemplates::KeepBulletsOffPlayerSide();
    AddBaseGuns(*base, {{-1.8f, 1, 2}, {0, 1, 2.2f}, {1.8f, 1, 2}});
    base->AddComponent<DeployAtStart>();
    auto controller = WalkController();
    for (int i = 0; i < 24; ++i) {
        GameObject* unit = GameObject::Create("Zombie");
        unit->SetLayer(enemy);
        // Three rows of eight. Unit 10 is in column 2 of row 1: x = -9 + 5 = -4 and z = 16 - 5 -
        // 1.5 = 9.5.
        unit->transform().SetPosition(kEnemyBase + Vec3{-9.0f + (i % 8) * 2.5f, 0, -5.0f - (i / 8) * 1.5f});
        GameObject* body = GameObject::Create("Model", unit);
        body->transform().SetLocalPosition({0, 0.9f, 0});
        body->AddComponent<PrimitiveRenderer>([](PrimitiveRenderer& p) {
            p.SetShape(PrimitiveShape::Capsule);
            p.SetSize({0.8f, 0.9f, 0.8f});
            p.SetColor(kTestEnemy);
        });
        unit->AddComponent<CapsuleCollider>([](CapsuleCollider& c) {
            c.SetRadius(0.4f);
            c.SetHeight(1.8f);
            c.SetCenter({0, 0.9f, 0});
        });
        // Speeds repeat as 2.5, 3 and 3.5, which spreads the crowd out, and each unit has its own
        // avoidance priority from 0 to 23.
        unit->AddComponent<NavMeshAgent>([i](NavMeshAgent& a) {
            a.SetRadius(0.45f);
            a.SetSpeed(2.5f + (i % 3) * 0.5f);
            a.SetAvoidancePriority(i);
        });
        unit->AddComponent<Animator>([&](Animator& a) { a.SetController(controller); });
        auto* health = unit->AddComponent<EnemyHealth>([](EnemyHealth& h) { h._startHealth = 600; });
        AddEnemyHelathBar(*unit, *health, {0, 2.3f, 0}, {1.4f, 0.22f});
        unit->AddComponent<Walker>();
    }

    auto* route = GameObject::Create("Route")->AddComponent<LineRenderer>();
    // Drawn at y 0.1, just above the ground's surface, so the two do not lie in the same plane.
    // The loop joins the last point to the first.
    route->SetPositions({{-8, 0.1f, -9}, {8, 0.1f, -9}, {12, 0.1f, 0}, {8, 0.1f, 8}, {-8, 0.1f, 8}, {-12, 0.1f, 0}});
    route->SetLoop(true);
    route->SetWidth(0.4f);
    Solid("Tyre", ground, {-14, 0.3f, -6}, PrimitiveShape::Torus, {2, 2, 2}, {0.15f, 0.15f, 0.15f});
    Solid("Loot", ground, {14, 0.6f, 6}, PrimitiveShape::Sphere, {1.2f, 1.2f, 1.2f}, {0.95f, 0.75f, 0.2f});

    // Must stay after the last NavSurface and NavObstacle is added, so that the build finds them
    // all. The walkers ask for their path later, on their first frame.
    NavMesh::Get().Build();
}

} // namespace content
