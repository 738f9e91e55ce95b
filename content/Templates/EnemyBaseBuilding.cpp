/*
 * Builds an enemy base as one object tree and turns the level's design into the list of waves that
 * base releases. The drawn stages, fires, spawn point and loot bar are made before the components
 * that drive them, because those components are handed pointers to them. EnemyHealth is the link
 * between the rest: the visual, the loot spawner and EnemyBase all receive the same pointer to it.
 * The waves are worked out separately from the objects and refer to the unit templates of
 * EnemyTemplates.
 */
#include "content/Templates/EnemyBaseBuilding.h"

#include "content/Interface/Palette.h"
#include "content/Templates/BattleEffects.h"
#include "content/Templates/EnemyTemplates.h"
#include "content/Templates/Primitives.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/WorldBar.h"
#include "game/Gameplay/Enemies/EnemyBase.h"
#include "game/Gameplay/Enemies/EnemyBaseResourceSpawner.h"
#include "game/Gameplay/Enemies/EnemyBaseVisual.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "game/Gameplay/Health/PlayerHealth.h"

namespace content {

namespace {
using namespace eng;

const Color kEnemySide{0.88f, 0.16f, 0.12f}, kTower{0.6f, 0.1f, 0.08f}, kGate{0.25f, 0.05f, 0.04f},
    kRubble{0.32f, 0.22f, 0.2f};
// Shared by the drawn block, the collider and the nav obstacle, so these stay in step when it
// changes. The gate, ruin, fires, loot bar and spawn point are placed by hand against it: the
// front wall is at z -3 (half of 6) and the roof at y 4, so they must be moved along with it.
constexpr Vec3 kSize{6, 4, 6};

// The intact fortress: a block, a tower and a dark gate on the side that faces the player.
GameObject* Intact(GameObject& base) {
    GameObject* intact = GameObject::Create("FortressStage", &base);
    // Centred at y 2, half its height of 4, so that it stands on the ground.
    GameObject* building = AddPrimitive("EnemyBaseBuilding", intact, {0, 2, 0}, PrimitiveShape::Box, kSize, kEnemySide);
    // A child of the block, so its position counts from the block's centre and not from the
    // ground.
    AddPrimitive("Tower", building, {0, 3, 0}, PrimitiveShape::Cylinder, {2, 2, 2}, kTower);
    AddPrimitive("Gate", intact, {0, 1.1f, -3}, PrimitiveShape::Box, {2.2f, 2.2f, 0.3f}, kGate);
    return intact;
}

GameObject* Ruin(GameObject& base) {
    GameObject* ruin = GameObject::Create("FortressRuin", &base);
    AddPrimitive("Rubble", ruin, {-1.5f, 0.5f, 0.8f}, PrimitiveShape::Box, {3, 1, 3}, kRubble);
    AddPrimitive("Rubble", ruin, {1.6f, 0.35f, -0.6f}, PrimitiveShape::Box, {2.6f, 0.7f, 2.4f}, kRubble);
    AddPrimitive("Stump", ruin, {0.4f, 0.9f, 1.6f}, PrimitiveShape::Cylinder, {1.6f, 1.8f, 1.6f}, kTower);
    // Built together with the intact stage but switched off, so the two are not seen at once;
    // EnemyBaseVisual gets it as its die stage.
    ruin->SetActive(false);
    return ruin;
}

// A small gold bar on the base's front over its gate: how close the next chest is. Hidden until
// the route is drawn.
WorldBar* LootBar(GameObject& base) {
    GameObject* root = GameObject::Create("LootBar", &base);
    return root->AddComponent<WorldBar>([](WorldBar& bar) {
        bar.SetFill(0);
        bar.SetSize({5, 0.9f});
        // At z -3.4 the bar hangs 0.4 in front of the wall's face at -3, so the block does not
        // cover it.
        bar.SetOffset({0, 3.4f, -3.4f});
        bar.SetFillColor(kGold);
    });
}

// Sparks and dust where a shot hits the walls.
const Template& WallHit() {
    // Made on the first call and kept for the whole run: each base's health holds its address, so
    // it must not be a local that goes away.
    static const Template hit("BaseHit", [] {
        ParticleSettings s;
        s.duration = 0.15f;
        s.burst = 10;
        s.speed = 5;
        s.spread = 60;
        s.lifetime = 0.4f;
        s.startSize = 0.5f;
        s.endSize = 0.1f;
        s.startColor = {1, 0.85f, 0.4f, 1};
        // Alpha falls from 1 to 0 while the size shrinks from 0.5 to 0.1, so the sparks fade out
        // instead of vanishing at once.
        s.endColor = {0.5f, 0.2f, 0.1f, 0};
        return BurstRecipe(s);
    }());
    return hit;
}
} // namespace

GameObject* AddEnemyBaseBuilding(GameObject& battlefield, const EnemyDesign& design, const EnemyDesign::Base& base,
                                 Vec3 at, PlayerHealth* playerBase) {
    GameObject* root = GameObject::Create("EnemyBase", &battlefield);
    root->transform().SetLocalPosition(at);
    root->SetLayer(Layers::NameToLayer("Enemy"));
    GameObject* intact = Intact(*root);
    // Solid, so bullets and cars meet it; units and cars walk round it.
    root->AddComponent<BoxCollider>([](BoxCollider& b) {
        b.SetSize(kSize);
        // Raised by half the height, so the box reaches from y 0 to y 4 like the drawn block.
        b.SetCenter({0, kSize.y / 2, 0});
    });
    root->AddComponent<NavObstacle>([](NavObstacle& o) {
        // The same box as the collider: if the two differed, units would be led into a solid wall
        // or kept away from open ground.
        o.SetSize(kSize);
        o.SetCenter({0, kSize.y / 2, 0});
    });
    // Two fires sit just above the roof at y 4, and the third burns higher, over the middle where
    // the tower stands.
    std::vector<Ref<GameObject>> fires = {AddFire(*root, {-1.8f, 4.3f, -1.2f}, 1.6f),
                                          AddFire(*root, {1.7f, 4.3f, 1.4f}, 1.6f), AddFire(*root, {0, 6.3f, 0}, 1.2f)};
    GameObject* ruin = Ruin(*root);
    // Units come out in front of the gate, facing the player's side.
    GameObject* gate = GameObject::Create("SpawnPoint", root);
    // 1.5 in front of the front wall at z -3, which keeps new units clear of the base's own
    // collider and obstacle.
    gate->transform().SetLocalPosition({0, 0, -4.5f});
    // LookAt takes a point, not a direction, so the direction is added to the gate's position;
    // that position has to be set first.
    gate->transform().LookAt(gate->transform().position() + Vec3{0, 0, -1});
    WorldBar* loot = LootBar(*root);

    // Added before the three components below, which all take this pointer.
    auto* health = root->AddComponent<EnemyHealth>([&](EnemyHealth& h) {
        h._enemyType = EnemyType::Building;
        h._startHealth = base.health;
        h._impactEffect = &WallHit();
    });
    root->AddComponent<EnemyBaseVisual>([&](EnemyBaseVisual& v) {
        v._damagePercentToShowFire = design.damagePercentToShowFire;
        v._enemyHealth = health;
        v._fires = fires;
        v._activeStage = intact;
        v._dieStage = ruin;
        v._destroyParticle = &BuildingBlast();
    });
    root->AddComponent<EnemyBaseResourceSpawner>([&](EnemyBaseResourceSpawner& r) {
        r._enmHealthController = health;
        // The damage that earns a chest comes from this base's own entry, while the fire threshold
        // above and the growth values below are shared by all bases of the design.
        r._needDmgToSpawn = base.loot;
        r._barRoot = loot->gameObject();
        r._fillBar = loot;
    });
    root->AddComponent<EnemyBase>([&](EnemyBase& b) {
        b._startSpawnDelay = base.startSpawnDelay;
        b._enemyWaves = EnemyWavesOf(design, base);
        b._enemySpawnPoint = gate;
        b._playerBase = playerBase;
        b._enemyHealth = health;
        b._growAfter = design.growAfter;
        b._repeatGrowth = design.repeatGrowth;
        b._maxGrowth = design.maxGrowth;
        b._wakeAfter = design.wakeAfter;
    });
    return root;
}

// Walks the plan this base names and writes one EnemyWave per wave and one set of parameters per
// entry, in the design's order. The base's plan and each entry's unit must exist in the design,
// since neither is checked here. A plan without waves gives an empty list.
std::vector<EnemyWave> EnemyWavesOf(const EnemyDesign& design, const EnemyDesign::Base& base) {
    std::vector<EnemyWave> waves;
    for (const EnemyDesign::Wave& wave : design.plans[base.plan].waves) {
        // This reference is good only within one pass of the loop, as the next emplace_back may
        // move the elements.
        EnemyWave& out = waves.emplace_back();
        out.DelayAfterSpawn = wave.delayAfterSpawn;
        for (const EnemyDesign::Entry& entry : wave.enemies) {
            const EnemyDesign::Unit& u = design.units[entry.unit];
            // Filled by position, so the order must match the fields of the parameter struct. The
            // template is held by address, which stays valid because EnemyTemplates::For returns
            // static objects.
            out.Params.push_back({&EnemyTemplates::For(u.look), entry.count, u.speed, u.damage, u.damageCar, u.health,
                                  u.attackRate, u.chanceToDrop});
        }
    }
    return waves;
}

} // namespace content
