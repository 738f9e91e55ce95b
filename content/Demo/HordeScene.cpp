/*
 * Builds a stress scene: a crowd walks down a walled field to a base while six guns shoot at it,
 * and a label shows the frame rate. No walker is removed; one that is shot or arrives is warped
 * back to the far end, so the crowd keeps its size. A gun's trigger sphere collects walkers, the
 * gun spawns shots, and a shot's collision restarts the walker. Walkers and shots count into one
 * HordeMeter, which a shot gets from its gun. The navigation mesh is built last, over finished
 * ground and obstacles.
 */
#include "content/Demo/HordeScene.h"

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Interface/UiKit.h"
#include "content/Templates/Primitives.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene3d/WorldBar.h"
#include "engine/ui/Text.h"

namespace content {

namespace {
using namespace eng;

const Color kPlayer{0.2f, 0.4f, 0.95f}, kEnemy{0.9f, 0.15f, 0.12f}, kGrass{0.36f, 0.62f, 0.3f};
const Color kStone{0.55f, 0.5f, 0.45f}, kShot{1.0f, 0.85f, 0.3f};
constexpr float kHalfWidth = 60, kHalfLength = 100;
const Vec3 kBase{0, 0, -88};
// A shot can fly 40 * 1.2 = 48 units, well past the 14 at which a gun starts firing, so its time
// runs out only far beyond the gun's reach.
constexpr float kGunRange = 14, kShotSpeed = 40, kShotLife = 1.2f, kFireEvery = 0.12f;

// Where a walker (re)enters: anywhere along the far end.
Vec3 FarEnd() {
    // With the margins, x runs from -56 to 56 and z from 70 to 96.
    return {Random::Range(-kHalfWidth + 4, kHalfWidth - 4), 0, Random::Range(kHalfLength - 30, kHalfLength - 4)};
}

// The corner label: walkers and frames drawn in the last half second of real time.
class HordeMeter final : public Component {
public:
    int walkers = 0, shot = 0, reached = 0;
    Ref<GameObject> label;

    void DumpSections(nlohmann::json& root) const override {
        NavMesh& nav = NavMesh::Get();
        root["horde"] = {{"walkers", walkers},         {"onField", nav.fieldAgentCount()},
                         {"fields", nav.fieldCount()}, {"shot", shot},
                         {"reached", reached},         {"fps", fps_}};
    }

protected:
    void OnUpdate() override {
        ++frames_;
        // Unscaled time keeps the rate true to the wall clock when game time is slowed or paused.
        since_ += Time::unscaledDeltaTime();
        if (since_ < 0.5f) return;
        // Divides by the time really gathered, not by 0.5: 33 frames in 0.55 s give 60.
        fps_ = static_cast<int>(std::lround(frames_ / since_));
        frames_ = 0;
        since_ = 0;
        if (auto* text = label ? label->GetComponent<Text>() : nullptr)
            text->text =
                std::to_string(walkers) + " walkers  " + std::to_string(fps_) + " fps  shot " + std::to_string(shot);
    }

private:
    int frames_ = 0, fps_ = 0;
    float since_ = 0;
};

// A walker heads for the base on the shared field; at the base or shot, it starts again far off.
class HordeWalker final : public Component {
public:
    Ref<HordeMeter> meter;
    void Restart() {
        if (NavMeshAgent* agent = agent_.Get()) {
            agent->Warp(FarEnd());
            agent->SetDestination(kBase);
        }
    }

protected:
    void OnFirstFrame() override {
        agent_ = GetComponent<NavMeshAgent>();
        if (agent_) agent_->SetDestination(kBase);
    }
    void OnUpdate() override {
        NavMeshAgent* agent = agent_.Get();
        if (!agent) return;
        // Far from the base the walk along the field need not be asked about.
        const Vec3 p = transform().position();
        // With the stopping distance of 7, reach is 7.5 and near is 19.5; the half unit allows for
        // an agent that halts slightly short.
        const float reach = agent->stoppingDistance() + 0.5f, near = reach + 12;
        const float dx = p.x - kBase.x, dz = p.z - kBase.z;
        if (dx * dx + dz * dz > near * near) return;
        if (agent->pathPending() || agent->remainingDistance() > reach) return;
        if (HordeMeter* m = meter.Get()) ++m->reached;
        Restart();
    }

private:
    Ref<NavMeshAgent> agent_;
};

// A shot flies straight until it hits a walker (which starts again far off) or its time is up.
class HordeShot final : public Component {
public:
    Ref<HordeMeter> meter;
    float left = kShotLife;

protected:
    void OnUpdate() override {
        left -= Time::deltaTime();
        if (left <= 0) Destroy(gameObject());
    }
    void OnCollisionBegin(const Collision& hit) override {
        if (auto* walker = hit.gameObject->GetComponent<HordeWalker>()) {
            if (HordeMeter* m = meter.Get()) ++m->shot;
            walker->Restart();
        }
        // Whatever it hit, walker or not, the shot is used up.
        Destroy(gameObject());
    }
};

// A gun keeps who is inside its range and fires at the one that came in first.
class HordeGun final : public Component {
public:
    Ref<HordeMeter> meter;
    int shotLayer = 0;

protected:
    void OnTriggerBegin(Collider& other) override {
        if (other.GetComponent<HordeWalker>()) inside_.push_back(Ref<GameObject>(other.gameObject()));
    }
    void OnTriggerEnd(Collider& other) override {
        for (size_t i = 0; i < inside_.size(); ++i)
            if (inside_[i].Get() == other.gameObject()) {
                // Erasing in place keeps the order of arrival, which picks the target; swapping
                // with the last would break it. A walker warped away is still alive, so this is
                // what takes it off the list.
                inside_.erase(inside_.begin() + static_cast<long>(i));
                return;
            }
    }
    void OnUpdate() override {
        wait_ -= Time::deltaTime();
        while (!inside_.empty() && !inside_.front()) inside_.erase(inside_.begin());
        // While the range is empty, wait_ goes on falling below zero, so the first walker to enter
        // is fired at without delay.
        if (wait_ > 0 || inside_.empty()) return;
        // Set afresh, not added to, so idle time never turns into a burst; the rate tops out near
        // 8 shots a second.
        wait_ = kFireEvery;
        // The aim is at where the walker is now: over 14 units a shot takes 0.35 s, in which a
        // walker at speed 4 moves 1.4 units on.
        Fire(inside_.front()->transform().position());
    }

private:
    void Fire(Vec3 target) {
        // Level at the walkers' middle, so a shot meets the first walker in its way.
        Vec3 from = transform().position();
        from.y = 0.45f;
        Vec3 aim = target - from;
        aim.y = 0;
        // A target straight above or below leaves no direction to normalise, so no shot is made.
        if (aim.SqrLength() < 1e-4f) return;
        GameObject* shot = AddPrimitive("Shot", nullptr, from, PrimitiveShape::Sphere, {0.35f, 0.35f, 0.35f}, kShot);
        shot->SetLayer(shotLayer);
        shot->AddComponent<SphereCollider>([](SphereCollider& s) { s.SetRadius(0.2f); });
        shot->AddComponent<Rigidbody>([&](Rigidbody& r) {
            r.SetUseGravity(false);
            r.SetVelocity(aim.Normalized() * kShotSpeed);
        });
        shot->AddComponent<HordeShot>([&](HordeShot& s) { s.meter = meter; });
    }

    std::vector<Ref<GameObject>> inside_;
    float wait_ = 0;
};

// One size feeds the picture, the collider and the obstacle, so what is seen is also what stops
// bodies and what paths go round.
GameObject* Block(const char* name, int layer, Vec3 at, Vec3 size, Color c) {
    GameObject* g = AddPrimitive(name, nullptr, at, PrimitiveShape::Box, size, c);
    g->SetLayer(layer);
    g->AddComponent<BoxCollider>([&](BoxCollider& b) { b.SetSize(size); });
    g->AddComponent<NavObstacle>([&](NavObstacle& o) { o.SetSize(size); });
    return g;
}

void Field(int groundLayer) {
    const Vec3 size{2 * kHalfWidth, 1, 2 * kHalfLength};
    // Half a unit down, the one-unit box has its top at y = 0, where the walkers stand.
    GameObject* field = AddPrimitive("Ground", nullptr, {0, -0.5f, 0}, PrimitiveShape::Box, size, kGrass);
    field->SetLayer(groundLayer);
    field->GetComponent<PrimitiveRenderer>()->SetCastsShadow(false);
    field->AddComponent<BoxCollider>([&](BoxCollider& b) { b.SetSize(size); });
    field->AddComponent<NavSurface>([&](NavSurface& s) { s.SetSize(size); });
    // Walls the horde parts around on its way.
    Block("Wall", groundLayer, {-25, 1, 30}, {40, 2, 2}, kStone);
    // Covers x from 13 to 47 of the field's -60 to 60, leaving a way past at both ends.
    Block("Wall", groundLayer, {30, 1, -5}, {34, 2, 2}, kStone);
    Block("Wall", groundLayer, {-20, 1, -40}, {30, 2, 2}, kStone);
}

void Camera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 120, -150});
    cam->transform().LookAt({0, 0, -15});
    // Qualified, because the plain name here means this function.
    cam->AddComponent<eng::Camera>();
}
} // namespace

void BuildHordeScene(int walkers) {
    const int ground = Layers::NameToLayer("Ground"), player = Layers::NameToLayer("Player"),
              enemy = Layers::NameToLayer("Enemy"), bullet = Layers::NameToLayer("Bullet");
    // Only the pairs listed are switched off. Player against Enemy is not among them: the guns are
    // on the Player layer and their triggers have to notice walkers.
    PhysicsWorld& physics = PhysicsWorld::Get();
    // The walkers keep apart on the field themselves; shots look for walkers only.
    for (auto [a, b] : {std::pair{ground, enemy}, {enemy, enemy}, {bullet, bullet}, {bullet, player}, {player, player}})
        physics.SetLayerCollision(a, b, false);
    Camera();
    Field(ground);

    GameObject* meterObject = GameObject::Create("Horde");
    auto* meter = meterObject->AddComponent<HordeMeter>();
    meter->walkers = walkers;

    GameObject* base = Block("PlayerBase", player, kBase + Vec3{0, 1.5f, 0}, {10, 3, 8}, kPlayer);
    base->AddComponent<WorldBar>([](WorldBar& b) {
        b.SetFill(1);
        b.SetSize({8, 0.6f});
        b.SetOffset({0, 3, 0});
    });
    for (int i = 0; i < 6; ++i) {
        // The guns stand at x = -25, -15, -5, 5, 15 and 25, ten units in front of the base's
        // centre, so their ranges overlap.
        const Vec3 at = kBase + Vec3{-25.0f + i * 10, 0.6f, 10};
        GameObject* gun = AddPrimitive("Gun", nullptr, at, PrimitiveShape::Cylinder, {1.4f, 1.2f, 1.4f}, kPlayer);
        gun->SetLayer(player);
        gun->AddComponent<SphereCollider>([](SphereCollider& s) {
            s.SetRadius(kGunRange);
            s.SetTrigger(true);
        });
        gun->AddComponent<HordeGun>([&](HordeGun& g) {
            g.meter = meter;
            g.shotLayer = bullet;
        });
    }

    for (int i = 0; i < walkers; ++i) {
        GameObject* unit = GameObject::Create("Walker");
        unit->SetLayer(enemy);
        Vec3 at = FarEnd();
        at.z -= Random::Range(0.0f, 150.0f); // the first of them already on their way
        unit->transform().SetPosition(at);
        unit->AddComponent<PrimitiveRenderer>([](PrimitiveRenderer& p) {
            p.SetShape(PrimitiveShape::Box);
            p.SetSize({0.7f, 1.5f, 0.5f});
            p.SetOffset({0, 0.75f, 0});
            p.SetColor(kEnemy);
            p.SetCastsShadow(false);
        });
        unit->AddComponent<SphereCollider>([](SphereCollider& s) {
            s.SetRadius(0.45f);
            s.SetCenter({0, 0.45f, 0});
        });
        unit->AddComponent<NavMeshAgent>([](NavMeshAgent& a) {
            a.SetFollowsField(true);
            a.SetRadius(0.45f);
            a.SetSpeed(Random::Range(2.5f, 4.0f));
            // Walkers head for the base's centre, inside its 10 by 8 obstacle. Its corners are
            // about 6.4 away, so stopping at 7 keeps them outside.
            a.SetStoppingDistance(7);
            a.SetAvoidancePriority(Random::Range(0, 100));
        });
        unit->AddComponent<HordeWalker>([&](HordeWalker& w) { w.meter = meter; });
    }

    GameObject* canvas = kit::Canvas("HordeCanvas");
    kit::LabelStyle style;
    style.fontSize = 44;
    style.bold = true;
    style.outline = 3;
    style.alignment = TextAnchor::MiddleLeft;
    meter->label =
        kit::Label("Meter", canvas, {0, 1}, {40, -60}, {1000, 80}, std::to_string(walkers) + " walkers", style)
            ->gameObject();
    // After all surfaces and obstacles are made, so that they are part of the mesh; the walkers
    // ask for their way only on their first frame.
    NavMesh::Get().Build();
}

} // namespace content
