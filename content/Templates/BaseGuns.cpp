#include "content/Templates/BaseGuns.h"

#include "content/Templates/Primitives.h"
#include "content/Templates/WeaponTemplates.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "game/Gameplay/Guns/PlayerBaseGunSpawner.h"
#include "game/Gameplay/Guns/PlayerBaseManager.h"

namespace content {

namespace {
using namespace eng;

// A flat pad on the roof and a ring of blue sparks that flies up when a gun lands on it.
GameObject* DeployPoint(GameObject& base, Vec3 at) {
    GameObject* point = GameObject::Create("GunPoint", &base);
    point->transform().SetLocalPosition(at);
    // On a child turned upwards (the effect sprays along its forward): the gun on the point keeps
    // the base's forward.
    GameObject* flash = GameObject::Create("DeployFlash", point);
    flash->transform().LookAt(flash->transform().position() + Vec3{0, 1, 0}, Vec3{0, 0, 1});
    flash->AddComponent<ParticleEffect>([](ParticleEffect& p) {
        ParticleSettings s;
        s.playOnAwake = false;
        s.duration = 0.3f;
        s.burst = 40;
        s.rate = 0;
        s.speed = 5;
        s.spread = 70;
        s.lifetime = 0.6f;
        s.startSize = 0.5f;
        s.endSize = 0.1f;
        s.startColor = {0.7f, 0.9f, 1, 1};
        s.endColor = {0.2f, 0.45f, 1, 0};
        p.SetSettings(s);
    });
    AddPrimitive("GunPad", &base, at + Vec3{0, -0.05f, 0}, PrimitiveShape::Cylinder, {1.5f, 0.1f, 1.5f},
                 {0.75f, 0.8f, 0.9f});
    return point;
}
} // namespace

void AddBaseGuns(GameObject& base, const std::vector<Vec3>& points) {
    std::vector<Ref<GameObject>> spots;
    for (Vec3 at : points) spots.push_back(DeployPoint(base, at));
    auto* spawner = base.AddComponent<PlayerBaseGunSpawner>([&](PlayerBaseGunSpawner& s) {
        s._weapons = WeaponTemplates::All();
        s._spawnPoints = spots;
    });
    base.AddComponent<PlayerBaseManager>([&](PlayerBaseManager& m) { m._playerBaseGunSpawner = spawner; });
}

} // namespace content
