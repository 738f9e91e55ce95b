/*
 * Assembles the player's base under the battlefield and returns its root. The visible stages,
 * fires and heal glow are made first, then PlayerHealth, which takes the glow, and then
 * PlayerBaseVisual, which takes the health, the fires, both stages and the blast. Hit sounds and
 * the health bar also need the health component, so they come after it. Fires and ruin start
 * inactive, and the blast exists only as a template.
 */
#include "content/PlayerBaseBuilding.h"

#include "content/BaseGuns.h"
#include "content/BattleValues.h"
#include "content/HealthBars.h"
#include "content/Primitives.h"
#include "content/SceneAudio.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/PlayerBaseVisual.h"
#include "game/Gameplay/PlayerHealth.h"

namespace content {

namespace {
using namespace eng;

const Color kPlayerSide{0.2f, 0.42f, 0.95f}, kRoof{0.9f, 0.92f, 0.97f}, kRubble{0.28f, 0.3f, 0.36f},
    kRuinWall{0.12f, 0.25f, 0.57f};

ParticleEffect* AddEffect(GameObject& at, const ParticleSettings& s) {
    return at.AddComponent<ParticleEffect>([&](ParticleEffect& p) { p.SetSettings(s); });
}

// Flames rising from a spot on the roof, burning until the base falls.
GameObject* Fire(GameObject& base, Vec3 at) {
    GameObject* fire = GameObject::Create("Fire", &base);
    fire->transform().SetLocalPosition(at);
    // Looking at a point one unit above itself turns the object's forward axis straight up, so the
    // flames rise.
    fire->transform().LookAt(fire->transform().position() + Vec3{0, 1, 0});
    ParticleSettings s;
    s.looping = true;
    // At 45 particles a second, each living one second, about 45 are alive at a time.
    s.rate = 45;
    s.speed = 3;
    s.spread = 20;
    s.lifetime = 1;
    s.startSize = 1.8f;
    s.endSize = 0.4f;
    AddEffect(*fire, s);
    AddPrimitive("Embers", fire, {0, 0, 0}, PrimitiveShape::Sphere, {1.4f, 0.9f, 1.4f}, {1, 0.45f, 0.1f});
    fire->SetActive(false);
    return fire;
}

// A green glow rising over the base, played on every heal.
ParticleEffect* HealGlow(GameObject& base) {
    GameObject* glow = GameObject::Create("HealEffect", &base);
    glow->transform().SetLocalPosition({0, 3.5f, 0});
    glow->transform().LookAt(glow->transform().position() + Vec3{0, 1, 0});
    ParticleSettings s;
    // Without this the glow would play as soon as the base is built, before any heal.
    s.playOnAwake = false;
    s.duration = 0.6f;
    s.burst = 30;
    // No steady stream: the 30 particles come out in one burst, and the end colour's zero alpha
    // lets them fade away.
    s.rate = 0;
    s.speed = 3;
    s.spread = 60;
    s.startColor = {0.4f, 1, 0.45f, 1};
    s.endColor = {0.2f, 0.9f, 0.3f, 0};
    return AddEffect(*glow, s);
}

GameObject* Ruin(GameObject& base) {
    // A child of the base itself, not of the intact stage, so it can be shown while that stage is
    // hidden. It starts inactive.
    GameObject* ruin = GameObject::Create("DieStage", &base);
    AddPrimitive("Rubble", ruin, {-1.6f, 0.4f, 0.3f}, PrimitiveShape::Box, {3.2f, 0.8f, 2.6f}, kRubble);
    AddPrimitive("Rubble", ruin, {1.8f, 0.3f, -0.4f}, PrimitiveShape::Box, {2.6f, 0.6f, 2.2f}, kRubble);
    AddPrimitive("Wall", ruin, {0.2f, 0.9f, -1.6f}, PrimitiveShape::Box, {4.4f, 1.8f, 0.5f}, kRuinWall);
    ruin->SetActive(false);
    return ruin;
}

// The blast where the base stood; it removes itself when its last spark is gone.
const Template& Blast() {
    // Being static, the template is built once and keeps its address, which PlayerBaseVisual
    // stores below.
    static const Template blast("BaseBlast", [](GameObject& root) {
        root.transform().LookAt(root.transform().position() + Vec3{0, 1, 0});
        ParticleSettings s;
        s.duration = 0.3f;
        s.burst = 80;
        s.rate = 0;
        s.speed = 9;
        s.spread = 80;
        s.lifetime = 1.2f;
        s.startSize = 1.4f;
        s.endSize = 0.3f;
        s.gravity = 6;
        s.stopAction = StopAction::Destroy;
        AddEffect(root, s);
    });
    return blast;
}
} // namespace

GameObject* AddPlayerBaseBuilding(GameObject& battlefield, const PlayerBaseValues& values) {
    GameObject* base = GameObject::Create("PlayerBaseBuilding", &battlefield);
    base->transform().SetLocalPosition({0, 0, -6});
    base->SetLayer(Layers::NameToLayer("Player"));
    // Building and roof hang under this one object, so the whole intact look can be switched off
    // at once.
    GameObject* intact = GameObject::Create("ActiveStage", base);
    GameObject* building =
        AddPrimitive("BaseBuilding", intact, {0, 1.5f, 0}, PrimitiveShape::Box, {7, 3, 4}, kPlayerSide);
    // The building carries the collider and is created after the base received its layer, so it is
    // given the layer itself.
    building->SetLayer(Layers::NameToLayer("Player"));
    // Solid, so that a finger drawing the route over it touches the player's own base; the cars
    // drive round it.
    building->AddComponent<BoxCollider>([](BoxCollider& b) { b.SetSize({7, 3, 4}); });
    // Obstacle, collider and visible box share the size 7 by 3 by 4; change the three together, or
    // cars and touches will no longer match what is seen.
    building->AddComponent<NavObstacle>([](NavObstacle& o) { o.SetSize({7, 3, 4}); });
    // The walls end at height 3. The roof spans 3 to 3.6 and juts out 0.2 on each side, and the
    // deploy points below lie on its top at 3.6.
    AddPrimitive("Roof", intact, {0, 3.3f, 0}, PrimitiveShape::Box, {7.4f, 0.6f, 4.4f}, kRoof);
    // The fires sit 0.2 above the roof as children of the base, so hiding the intact stage does
    // not by itself put them out.
    std::vector<Ref<GameObject>> fires = {Fire(*base, {-2.2f, 3.8f, 0.6f}), Fire(*base, {1.9f, 3.8f, -0.8f}),
                                          Fire(*base, {0.3f, 3.8f, 1.2f})};
    GameObject* ruin = Ruin(*base);
    ParticleEffect* glow = HealGlow(*base);
    // Start health and resistance come from the values passed in, so balancing the base needs no
    // change here.
    auto* health = base->AddComponent<PlayerHealth>([&](PlayerHealth& h) {
        h._playerType = PLayerType::Base;
        h._startHealth = values.startHealth;
        h._resistancePercent = values.resistancePercent;
        h._healEffect = glow;
    });
    AddHitSounds(*health);
    base->AddComponent<PlayerBaseVisual>([&](PlayerBaseVisual& v) {
        v._damagePercentToShowFire = values.damagePercentToShowFire;
        v._playerHealth = health;
        v._fires = fires;
        v._activeStage = intact;
        v._dieStage = ruin;
        v._destroyParticle = &Blast();
    });
    // Three deploy points along the roof's front edge, and the bar tilted to the gameplay camera.
    AddBaseGuns(*base, {{-2.6f, 3.6f, 1.5f}, {0, 3.6f, 1.7f}, {2.6f, 3.6f, 1.5f}});
    // The bar hangs at height 5.2, which is 1.6 above the roof's top and clear of the fires'
    // starting points at 3.8.
    AddPlayerHealthBar(*base, *health, {0, 5.2f, 0}, {5, 0.5f}, {0, -61, 24});
    return base;
}

} // namespace content
