#include "content/Templates/CarTemplates.h"

#include "content/Readers/BattleTuning.h"
#include "content/Templates/EffectTemplates.h"
#include "content/Templates/Primitives.h"
#include "content/Templates/WeaponTemplates.h"

#include <deque>
#include <iterator>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/PrimitiveRenderer.h"
#include "game/Gameplay/Cars/Car.h"
#include "game/Gameplay/Cars/CarBumperDamage.h"
#include "game/Gameplay/Health/PlayerHealth.h"

namespace content {

namespace {
using eng::PrimitiveShape;

struct CarLook {
    const char* name;
    eng::Vec3 body;
    eng::Color paint;
};

// A burst of fire and smoke where a car blows up; it removes itself when its last spark is gone.
const eng::Template& Explosion() {
    static const eng::Template t("CarExplosion", [](eng::GameObject& root) {
        root.transform().SetLocalRotation(eng::Quat::LookRotation({0, 1, 0}, {0, 0, 1}));
        const eng::ParticleSettings burst{.duration = 0.2f,
                                          .rate = 0,
                                          .burst = 40,
                                          .lifetime = 0.9f,
                                          .speed = 6,
                                          .spread = 80,
                                          .startSize = 1.1f,
                                          .endSize = 0.3f,
                                          .startColor = {1, 0.75f, 0.2f, 1},
                                          .endColor = {0.3f, 0.25f, 0.25f, 0},
                                          .gravity = 4,
                                          .stopAction = eng::StopAction::Destroy};
        root.AddComponent<eng::ParticleEffect>([&](eng::ParticleEffect& p) { p.SetSettings(burst); });
    });
    return t;
}

// The glow of a car in a hurry, played by the rush-hour spell.
eng::ParticleEffect* RushGlow(eng::GameObject& root, eng::Vec3 body) {
    eng::GameObject* glow = eng::GameObject::Create("RushHour", &root);
    glow->transform().SetLocalPosition({0, 0.6f, -body.z / 2});
    glow->transform().SetLocalRotation(eng::Quat::LookRotation({0, 0, -1}));
    const eng::ParticleSettings trail{.looping = true,
                                      .playOnAwake = false,
                                      .rate = 40,
                                      .lifetime = 1,
                                      .speed = 2,
                                      .startSize = 1.3f,
                                      .endSize = 0.4f,
                                      .startColor = {0.3f, 0.7f, 1, 1},
                                      .endColor = {0.15f, 0.35f, 1, 0}};
    return glow->AddComponent<eng::ParticleEffect>([&](eng::ParticleEffect& p) { p.SetSettings(trail); });
}

// Mount point `i` of `count` on the roof, along the car.
eng::GameObject* MountPoint(eng::GameObject& root, eng::Vec3 body, int i, int count) {
    eng::GameObject* point = eng::GameObject::Create("GunMount" + std::to_string(i), &root);
    const float z = count == 1 ? -body.z * 0.1f : body.z * (i == 0 ? 0.22f : -0.28f);
    point->transform().SetLocalPosition({0, 0.45f + body.y + 0.6f, z});
    return point;
}

// A body, a cabin and four wheels in the player's blue, on a navigation agent; guns go on the
// roof's mount points, the oil trail comes out at the back.
eng::Template::Build CarRecipe(const CarLook& look, const CarTuning& tuning) {
    return [look, tuning](eng::GameObject& root) {
        const eng::Vec3 b = look.body;
        root.SetLayer(eng::Layers::NameToLayer("Player"));
        AddPrimitive("Body", &root, {0, 0.45f + b.y / 2, 0}, PrimitiveShape::Box, b, look.paint);
        AddPrimitive("Cabin", &root, {0, 0.45f + b.y + 0.3f, -b.z * 0.15f}, PrimitiveShape::Box,
                     {b.x * 0.8f, 0.6f, b.z * 0.45f}, {0.85f, 0.9f, 1.0f});
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                AddPrimitive("Wheel", &root, {sx * b.x / 2, 0.4f, sz * b.z * 0.32f}, PrimitiveShape::Sphere,
                             {0.5f, 0.8f, 0.8f}, {0.12f, 0.12f, 0.14f});
        root.AddComponent<eng::BoxCollider>([&](eng::BoxCollider& c) {
            c.SetSize({b.x, b.y + 0.45f, b.z});
            c.SetCenter({0, (b.y + 0.45f) / 2, 0});
        });
        auto* agent = root.AddComponent<eng::NavMeshAgent>([&](eng::NavMeshAgent& a) {
            a.SetRadius(b.x * 0.6f);
            a.SetHeight(b.y + 1);
            a.SetAcceleration(14);
        });
        std::vector<eng::Ref<eng::GameObject>> mounts;
        for (int i = 0; i < tuning.guns; ++i) mounts.push_back(MountPoint(root, b, i, tuning.guns));
        eng::GameObject* oil = eng::GameObject::Create("Oil", &root);
        oil->transform().SetLocalPosition({0, 0.1f, -b.z / 2});
        EffectTemplates::AddTrail(*oil);
        oil->SetActive(false);
        eng::ParticleEffect* glow = RushGlow(root, b);
        auto* health = root.AddComponent<PlayerHealth>([&](PlayerHealth& h) {
            h._playerType = PLayerType::Car;
            h._startHealth = tuning.health;
            h._resistancePercent = tuning.resistance;
        });
        // A dark iron ram across the front, shown by the bumper contract: wider than the car and
        // dark against both the sand and the car's paint, so it reads from the battle camera.
        eng::GameObject* bumper = AddPrimitive("Bumper", &root, {0, 0.55f, b.z / 2 + 0.35f}, PrimitiveShape::Box,
                                               {b.x + 1.0f, 0.8f, 0.6f}, {0.16f, 0.17f, 0.2f});
        bumper->SetActive(false);
        root.AddComponent<CarBumperDamage>([&](CarBumperDamage& d) {
            d._dmg = tuning.bumperDamage;
            d._bumper = bumper;
        });
        root.AddComponent<Car>([&](Car& c) {
            c._playerHealth = health;
            c._speed = tuning.speed;
            c._reloadTime = tuning.reloadTime;
            c._agent = agent;
            c._weponPoint = mounts;
            c._weapons = WeaponTemplates::All();
            c._carDieEffect = &Explosion();
            c._rushHourEffect = glow;
            c._oil = oil;
        });
    };
}

// By the look's index in CarLookNames().
const CarLook kCars[] = {
    {"Jeep", {1.6f, 0.7f, 2.6f}, {0.2f, 0.45f, 0.95f}},
    {"Truck", {1.9f, 1.0f, 3.4f}, {0.15f, 0.35f, 0.8f}},
    {"Van", {1.8f, 1.1f, 3.0f}, {0.3f, 0.55f, 1.0f}},
};

// One template per car of the tuning, in car index order, wearing the look it names.
struct Cars {
    std::deque<eng::Template> templates;
    std::vector<const eng::Template*> all;
    Cars() {
        for (const CarTuning& car : Tuning().cars) {
            const auto look = CarLookNames().find(car.look);
            if (look == CarLookNames().end() || look->second >= static_cast<int>(std::size(kCars))) {
                eng::Log::Error("Car look '" + car.look + "' has no drawing; the car is left out");
                continue;
            }
            const CarLook& drawn = kCars[look->second];
            all.push_back(&templates.emplace_back(drawn.name, CarRecipe(drawn, car)));
        }
    }
};
} // namespace

const std::vector<const eng::Template*>& CarTemplates::All() {
    static const Cars cars;
    return cars.all;
}

} // namespace content
