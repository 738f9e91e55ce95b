#include "content/Templates/Battlefield.h"

#include "content/Readers/BattleTuning.h"
#include "content/Readers/BattleValues.h"
#include "content/Readers/UpgradeTable.h"
#include "content/Templates/EffectTemplates.h"
#include "content/Templates/EnemyBaseBuilding.h"
#include "content/Templates/PlayerBaseBuilding.h"
#include "content/Templates/Primitives.h"
#include "content/Templates/WeaponTemplates.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Gameplay/Flow/CameraManager.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "game/Upgrades/UpgradeApplier.h"

namespace content {

namespace {
using namespace eng;

constexpr float kFieldWidth = 40, kFieldDepth = 44;

void Ground(GameObject& root, Color c) {
    GameObject* g = AddPrimitive("Ground", &root, {0, -0.5f, kFieldDepth / 2 - 8}, PrimitiveShape::Box,
                                 {kFieldWidth, 1, kFieldDepth}, c);
    g->SetLayer(Layers::NameToLayer("Ground"));
    g->GetComponent<PrimitiveRenderer>()->SetCastsShadow(false);
    g->AddComponent<BoxCollider>([](BoxCollider& b) { b.SetSize({kFieldWidth, 1, kFieldDepth}); });
    // The cars drive the route on it.
    g->AddComponent<NavSurface>([](NavSurface& n) { n.SetSize({kFieldWidth, 1, kFieldDepth}); });
}

// Walking units need not hear the ground they stand on, nor one another: that many pairs would
// cost a step for nothing.
void KeepApart() {
    const int enemy = Layers::NameToLayer("Enemy");
    PhysicsWorld::Get().SetLayerCollision(Layers::NameToLayer("Ground"), enemy, false);
    PhysicsWorld::Get().SetLayerCollision(enemy, enemy, false);
}

// Made first: cars, guns and bumpers read the modifiers as they appear.
void BattleModifiers(GameObject& root) {
    GameObject::Create("DamageUpgradeManager", &root)->AddComponent<DamageUpgradeManager>([](DamageUpgradeManager& d) {
        d.StartWith(Battle().modifiers);
    });
}

// Made last: its creation finds the modifiers and the player healths registered, and runs
// before the board and the healths have their first frames.
void Upgrades(GameObject& root) {
    GameObject::Create("UpgradeApplier", &root)->AddComponent<UpgradeApplier>([](UpgradeApplier& a) {
        a._upgrades = UpgradeTable();
    });
}

void Scenery(GameObject& root, Color c) {
    const Vec3 spots[] = {{-15, 0, 6}, {14, 0, 10}, {-12, 0, 20}, {16, 0, 24}, {-16, 0, 31}, {7, 0, 17}};
    for (Vec3 p : spots)
        AddPrimitive("Rock", &root, p + Vec3{0, 0.6f, 0}, PrimitiveShape::Sphere, {2.4f, 1.4f, 2.0f}, c);
}

VirtualCamera* View(GameObject& root, const char* name, Vec3 at, Vec3 lookAt, float fov) {
    GameObject* view = GameObject::Create(name, &root);
    view->transform().SetLocalPosition(at);
    view->transform().LookAt(lookAt);
    return view->AddComponent<VirtualCamera>([fov](VirtualCamera& v) { v.SetFieldOfView(fov); });
}

// The main camera starts on the drawing view, the whole field from above; using the route shows
// the gameplay view and the camera blends over to it.
void Cameras(GameObject& root) {
    GameObject* cam = GameObject::Create("Main Camera", &root);
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>([](Camera& c) { c.SetFieldOfView(72); });
    cam->AddComponent<CameraBrain>([](CameraBrain& b) {
        b.SetDefaultBlend({Tuning().cameraBlend, BlendCurve::EaseInOut});
    });
    VirtualCamera* draw = View(root, "DrawCamera", {0, 60, 3}, {0, 0, 12.5f}, 60);
    // The board and the contracts cover the lower half of the screen: aim short so the field fills
    // the upper half with the player's base above the contracts' buttons, never under them.
    VirtualCamera* play = View(root, "GameplayCamera", {0, 72, -35}, {0, 0, -18.5f}, 72);
    play->gameObject()->SetActive(false);
    GameObject::Create("CameraManager", &root)->AddComponent<CameraManager>([&](CameraManager& m) {
        m._drawCamera = draw;
        m._gameplayCamera = play;
    });
}
} // namespace

Template::Build BattlefieldRecipe(const BattlefieldLook& look, const LevelDesign& level) {
    Color ground{look.ground[0], look.ground[1], look.ground[2]};
    Color scenery{look.scenery[0], look.scenery[1], look.scenery[2]};
    // The designs are read once for the whole run, so the level outlives its recipe.
    return [ground, scenery, &level](GameObject& root) {
        BattleModifiers(root);
        WeaponTemplates::KeepBulletsOffPlayerSide();
        KeepApart();
        Ground(root, ground);
        // The cars come out where the base's keeper stands (the origin); the building is behind it.
        GameObject* playerBase = AddPlayerBaseBuilding(root, Battle().playerBase);
        Scenery(root, scenery);
        EffectTemplates::AddPreparedDefences(root);
        // The level's enemy bases across the far side, more of them in later levels.
        const EnemyDesign& enemies = EnemyDesign::Loaded();
        for (const EnemyDesign::Base& base : level.bases)
            AddEnemyBaseBuilding(root, enemies, base, playerBase->GetComponent<PlayerHealth>());
        Cameras(root);
        Upgrades(root);
    };
}

} // namespace content
