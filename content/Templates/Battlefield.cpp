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
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Gameplay/Flow/CameraManager.h"
#include "game/Gameplay/Flow/FieldLayout.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "game/Upgrades/UpgradeApplier.h"

namespace content {

namespace {
using namespace eng;

Vec3 OnGround(Vec2 at, float y) {
    return {at.x, y, at.y};
}

// One slab per area of the field; where they overlap they make one walkable ground.
void Ground(GameObject& root, const FieldDesign& field) {
    for (const FieldDesign::Area& a : field.ground) {
        const Vec3 size{a.maxX - a.minX, 1, a.maxZ - a.minZ};
        GameObject* g = AddPrimitive("Ground", &root, {(a.minX + a.maxX) / 2, -0.5f, (a.minZ + a.maxZ) / 2},
                                     PrimitiveShape::Box, size, field.groundColour);
        g->SetLayer(Layers::NameToLayer("Ground"));
        g->GetComponent<PrimitiveRenderer>()->SetCastsShadow(false);
        g->AddComponent<BoxCollider>([size](BoxCollider& b) { b.SetSize(size); });
        // The cars drive the route on it.
        g->AddComponent<NavSurface>([size](NavSurface& n) { n.SetSize(size); });
    }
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

// Decor only shows: the route is drawn over it and units walk through it.
void Scenery(GameObject& root, const FieldDesign& field) {
    for (const FieldDesign::Piece& d : field.decor)
        AddPrimitive("Rock", &root, OnGround(d.at, 0.6f), PrimitiveShape::Sphere, d.size, field.sceneryColour);
}

// A solid piece: the route is refused over it, bullets and cars meet it, units walk round it.
void Solid(GameObject& piece, Vec3 size) {
    piece.AddComponent<BoxCollider>([size](BoxCollider& b) { b.SetSize(size); });
    piece.AddComponent<NavObstacle>([size](NavObstacle& o) { o.SetSize(size); });
}

// Boulders and blocks of cliff or ruin: they cut the navigation mesh, so units are funnelled
// between them. The layout keeps them for the state dump.
void Solids(GameObject& root, const FieldDesign& field) {
    const Color rock = field.sceneryColour;
    const Color block = Color::Lerp(field.sceneryColour, {0, 0, 0}, 0.25f);
    std::vector<Ref<GameObject>> rocks, obstacles;
    for (const FieldDesign::Piece& r : field.rocks) {
        GameObject* g =
            AddPrimitive("Boulder", &root, OnGround(r.at, r.size.y / 2), PrimitiveShape::Sphere, r.size, rock);
        g->transform().SetLocalRotation(Quat::Euler(0, r.turn, 0));
        Solid(*g, r.size);
        rocks.emplace_back(g);
    }
    for (const FieldDesign::Piece& o : field.obstacles) {
        GameObject* g = AddPrimitive("Cliff", &root, OnGround(o.at, o.size.y / 2), PrimitiveShape::Box, o.size, block);
        g->transform().SetLocalRotation(Quat::Euler(0, o.turn, 0));
        Solid(*g, o.size);
        obstacles.emplace_back(g);
    }
    GameObject::Create("FieldLayout", &root)->AddComponent<FieldLayout>([&](FieldLayout& l) {
        l._level = field.level;
        l._groundAreas = static_cast<int>(field.ground.size());
        l._rocks = rocks;
        l._obstacles = obstacles;
    });
}

VirtualCamera* View(GameObject& root, const char* name, Vec3 at, Vec3 lookAt, float fov) {
    GameObject* view = GameObject::Create(name, &root);
    view->transform().SetLocalPosition(at);
    view->transform().LookAt(lookAt);
    return view->AddComponent<VirtualCamera>([fov](VirtualCamera& v) { v.SetFieldOfView(fov); });
}

// The main camera starts on the drawing view, the whole field from above; using the route shows
// the gameplay view, which follows the player's base, and the camera blends over to it.
void Cameras(GameObject& root, Vec2 playerBase) {
    const Vec3 base = OnGround(playerBase, 0);
    GameObject* cam = GameObject::Create("Main Camera", &root);
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>([](Camera& c) { c.SetFieldOfView(72); });
    cam->AddComponent<CameraBrain>([](CameraBrain& b) {
        b.SetDefaultBlend({Tuning().cameraBlend, BlendCurve::EaseInOut});
    });
    VirtualCamera* draw = View(root, "DrawCamera", {0, 60, 3}, {0, 0, 12.5f}, 60);
    // The board and the contracts cover the lower half of the screen: aim short so the field fills
    // the upper half with the player's base above the contracts' buttons, never under them.
    VirtualCamera* play = View(root, "GameplayCamera", base + Vec3{0, 72, -35}, base + Vec3{0, 0, -18.5f}, 72);
    play->gameObject()->SetActive(false);
    GameObject::Create("CameraManager", &root)->AddComponent<CameraManager>([&](CameraManager& m) {
        m._drawCamera = draw;
        m._gameplayCamera = play;
    });
}
} // namespace

Template::Build BattlefieldRecipe(const FieldDesign& field, const LevelDesign& level) {
    // The designs are read once for the whole run, so the field and the level outlive the recipe.
    return [&field, &level](GameObject& root) {
        BattleModifiers(root);
        WeaponTemplates::KeepBulletsOffPlayerSide();
        KeepApart();
        Ground(root, field);
        // The cars come out where the base's keeper stands; the building is behind it.
        GameObject* playerBase = AddPlayerBaseBuilding(
            root, Battle().playerBase, OnGround(field.playerBase, 0) - Vec3{0, 0, FieldDesign::kPlayerBuildingBehind});
        Scenery(root, field);
        Solids(root, field);
        EffectTemplates::AddPreparedDefences(root, OnGround(field.playerBase, 0));
        // The level's enemy bases, matched by order to the field's places for them.
        const EnemyDesign& enemies = EnemyDesign::Loaded();
        for (size_t i = 0; i < level.bases.size(); ++i)
            AddEnemyBaseBuilding(root, enemies, level.bases[i], OnGround(field.enemyBases[i], 0),
                                 playerBase->GetComponent<PlayerHealth>());
        Cameras(root, field.playerBase);
        Upgrades(root);
    };
}

} // namespace content
