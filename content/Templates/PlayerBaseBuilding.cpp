#include "content/Templates/PlayerBaseBuilding.h"

#include "content/Audio/SceneAudio.h"
#include "content/Readers/BattleValues.h"
#include "content/Templates/BaseGuns.h"
#include "content/Templates/BattleEffects.h"
#include "content/Templates/HealthBars.h"
#include "content/Templates/Primitives.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "game/Gameplay/Health/PlayerBaseVisual.h"
#include "game/Gameplay/Health/PlayerHealth.h"

namespace content {

namespace {
using namespace eng;

const Color kPlayerSide{0.2f, 0.42f, 0.95f}, kRoof{0.9f, 0.92f, 0.97f}, kPlayerRubble{0.28f, 0.3f, 0.36f},
    kRuinWall{0.12f, 0.25f, 0.57f};

// A green glow rising over the base, played on every heal.
ParticleEffect* HealGlow(GameObject& base) {
    GameObject* glow = UpwardEmitter(base, "HealEffect", {0, 3.5f, 0});
    ParticleSettings s;
    // Large and lasting a second: the base stands at the field's near edge, right above the board.
    s.playOnAwake = false;
    s.duration = 1;
    s.burst = 40;
    s.rate = 40;
    s.lifetime = 1.2f;
    s.speed = 4;
    s.spread = 50;
    s.startSize = 1.2f;
    s.endSize = 0.4f;
    s.startColor = {0.4f, 1, 0.45f, 1};
    s.endColor = {0.2f, 0.9f, 0.3f, 0};
    return AddEffect(*glow, s);
}

GameObject* PlayerRuin(GameObject& base) {
    GameObject* ruin = GameObject::Create("DieStage", &base);
    AddPrimitive("Rubble", ruin, {-1.6f, 0.4f, 0.3f}, PrimitiveShape::Box, {3.2f, 0.8f, 2.6f}, kPlayerRubble);
    AddPrimitive("Rubble", ruin, {1.8f, 0.3f, -0.4f}, PrimitiveShape::Box, {2.6f, 0.6f, 2.2f}, kPlayerRubble);
    AddPrimitive("Wall", ruin, {0.2f, 0.9f, -1.6f}, PrimitiveShape::Box, {4.4f, 1.8f, 0.5f}, kRuinWall);
    ruin->SetActive(false);
    return ruin;
}

} // namespace

GameObject* AddPlayerBaseBuilding(GameObject& battlefield, const PlayerBaseValues& values, Vec3 at) {
    GameObject* base = GameObject::Create("PlayerBaseBuilding", &battlefield);
    base->transform().SetLocalPosition(at);
    base->SetLayer(Layers::NameToLayer("Player"));
    GameObject* intact = GameObject::Create("ActiveStage", base);
    GameObject* building =
        AddPrimitive("BaseBuilding", intact, {0, 1.5f, 0}, PrimitiveShape::Box, {7, 3, 4}, kPlayerSide);
    building->SetLayer(Layers::NameToLayer("Player"));
    // Solid, so that a finger drawing the route over it touches the player's own base.
    building->AddComponent<BoxCollider>([](BoxCollider& b) { b.SetSize({7, 3, 4}); });
    AddPrimitive("Roof", intact, {0, 3.3f, 0}, PrimitiveShape::Box, {7.4f, 0.6f, 4.4f}, kRoof);
    std::vector<Ref<GameObject>> fires = {AddFire(*base, {-2.2f, 3.8f, 0.6f}, 1.8f),
                                          AddFire(*base, {1.9f, 3.8f, -0.8f}, 1.8f),
                                          AddFire(*base, {0.3f, 3.8f, 1.2f}, 1.8f)};
    // Units and cars go round the building rather than through it.
    base->AddComponent<NavObstacle>([](NavObstacle& o) {
        o.SetSize({7, 3, 4});
        o.SetCenter({0, 1.5f, 0});
    });
    GameObject* ruin = PlayerRuin(*base);
    ParticleEffect* glow = HealGlow(*base);
    auto* health = base->AddComponent<PlayerHealth>([&](PlayerHealth& h) {
        h._playerType = PLayerType::Base;
        h._startHealth = values.startHealth;
        h._resistancePercent = values.resistancePercent;
        h._healEffect = glow;
        // The building with its roof and, above it, its bar.
        h._shownCentre = {0, 2.8f, 0};
        h._shownSize = {7.4f, 5.6f, 4.4f};
    });
    AddHitSounds(*health);
    base->AddComponent<PlayerBaseVisual>([&](PlayerBaseVisual& v) {
        v._damagePercentToShowFire = values.damagePercentToShowFire;
        v._playerHealth = health;
        v._fires = fires;
        v._activeStage = intact;
        v._dieStage = ruin;
        v._destroyParticle = &BuildingBlast();
    });
    // Three deploy points along the roof's front edge, and the bar tilted to the gameplay camera.
    AddBaseGuns(*base, {{-2.6f, 3.6f, 1.5f}, {0, 3.6f, 1.7f}, {2.6f, 3.6f, 1.5f}});
    AddPlayerHealthBar(*base, *health, {0, 5.2f, 0}, {5, 0.5f}, {0, -61, 24});
    return base;
}

} // namespace content
