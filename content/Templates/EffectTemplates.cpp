/*
 * Builds the objects that contract effects put on the battlefield: wire, tyre walls, oil and fire
 * trails, the reward chest and the hell riders, along with the glows on guns and the defences
 * prepared in front of the base. Each template is made on first use and kept for the run, so
 * others may hold pointers to it. Looks are put together from primitives and flames, while damage
 * and slowdown come from the contract catalogue as an object is built. Wire and fire walls also
 * stand on the field from the start, switched off, built by the same functions.
 */
#include "content/Templates/EffectTemplates.h"

#include "content/Readers/ContractCatalogue.h"
#include "content/Readers/FieldDesign.h"
#include "content/Templates/BattleEffects.h"
#include "content/Templates/Primitives.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include <deque>
#include <string>

#include "game/Contracts/Objects/BarbWireSlowdown.h"
#include "game/Contracts/Objects/HellRiderProjectile.h"
#include "game/Contracts/Objects/ObjectDamage.h"
#include "game/Contracts/Objects/OilyStepsSlowdown.h"
#include "game/Contracts/Objects/OilyStepsTrail.h"
#include "game/Contracts/Objects/Slowdown.h"
#include "game/Gameplay/Guns/Weapon.h"

namespace content {

namespace {
using namespace eng;

// Shared between objects: kEmber, for one, colours the fire wall, the fire trail and the riders
// alike, so changing it changes all three.
const Color kSteel{0.42f, 0.46f, 0.54f}, kPost{0.35f, 0.3f, 0.26f}, kTyre{0.1f, 0.1f, 0.12f}, kOil{0.05f, 0.04f, 0.08f},
    kEmber{1, 0.42f, 0.08f}, kSill{0.4f, 0.36f, 0.34f}, kGold{1, 0.78f, 0.15f}, kGoldDark{0.75f, 0.5f, 0.08f};

BoxCollider* Trigger(GameObject& on, Vec3 size, Vec3 centre = {}) {
    return on.AddComponent<BoxCollider>([&](BoxCollider& b) {
        b.SetTrigger(true);
        b.SetSize(size);
        b.SetCenter(centre);
    });
}

// The common base for every flame and glow here. It is returned by value, so callers alter their
// own copy; particles shrink to a fifth, from 1.3 to 0.26 for example.
ParticleSettings Flames(float size, float rate) {
    ParticleSettings s;
    s.looping = true;
    s.rate = rate;
    s.speed = 2.5f;
    s.spread = 25;
    s.lifetime = 0.8f;
    s.startSize = size;
    s.endSize = size * 0.2f;
    return s;
}

// A rising flame at `at` under `parent`.
void Flame(GameObject& parent, Vec3 at, float size, float rate) {
    AddEffect(*UpwardEmitter(parent, "Flame", at), Flames(size, rate));
}

// Two posts with coils of wire between them, 3 wide along x; the coils stand tall and dark enough
// to read against the ground from the battle camera.
void BuildWirePiece(GameObject& root) {
    // Height 1.4 centred at 0.7 puts the foot of each post at ground level. Most pieces below are
    // placed this way, at half their height.
    for (float x : {-1.45f, 1.45f})
        AddPrimitive("Post", &root, {x, 0.7f, 0}, PrimitiveShape::Cylinder, {0.24f, 1.4f, 0.24f}, kPost);
    for (float x : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        GameObject* coil = AddPrimitive("Coil", &root, {x, 0.6f, 0}, PrimitiveShape::Torus, {1.2f, 1.2f, 1.2f}, kSteel);
        coil->transform().SetLocalRotation(Quat::Euler(0, 90, 0));
    }
    // Covers x from -1.5 to 1.5 and the height from the ground to 1.2. Being a trigger, it notices
    // walkers without standing in their way.
    Trigger(root, {3, 1.2f, 1.2f}, {0, 0.6f, 0});
    root.AddComponent<Slowdown>([](Slowdown& s) { s._slowdown = ContractCatalogue::Objects().wireSlowdown; });
    root.AddComponent<BarbWireSlowdown>();
}

// A wall of flames 8 wide that burns what walks through it.
void BuildFireWall(GameObject& root) {
    const EffectObjects& o = ContractCatalogue::Objects();
    AddPrimitive("Embers", &root, {0, 0.15f, 0}, PrimitiveShape::Box, {8, 0.3f, 0.8f}, kEmber);
    // Eight flames, from -3.5 to 3.5, each in the middle of its own unit of the 8 wide wall. The
    // limit of 3.6 sits just past the last one so that it is included.
    for (float x = -3.5f; x <= 3.6f; x += 1) Flame(root, {x, 0.2f, 0}, 1.3f, 22);
    // Twice as deep as the embers, so the burning reaches 0.4 past them on either side.
    Trigger(root, {8, 2, 1.6f}, {0, 1, 0});
    root.AddComponent<ObjectDamage>([&](ObjectDamage& d) {
        d._damage = o.fireWallDamage;
        d._attackRate = o.fireWallRate;
    });
}

// A prepared spot tagged `tag`: what is always seen, and the effect as its inactive first child.
GameObject* Prepared(GameObject& field, const char* name, const char* tag, Vec3 at) {
    GameObject* spot = GameObject::Create(name, &field);
    spot->SetTag(tag);
    spot->transform().SetLocalPosition(at);
    return spot;
}
} // namespace

const Template& EffectTemplates::Wire() {
    static const Template t("BarbWirePiece", BuildWirePiece);
    return t;
}

const Template& EffectTemplates::TyreWall() {
    static const Template t("TireWallPiece", [](GameObject& root) {
        // Three stacks of three tyres, with centres at heights 0.25, 0.7 and 1.15.
        for (float x : {-1.1f, 0.0f, 1.1f})
            for (int level = 0; level < 3; ++level)
                AddPrimitive("Tyre", &root, {x, 0.25f + 0.45f * static_cast<float>(level), 0}, PrimitiveShape::Torus,
                             {1.15f, 0.7f, 1.15f}, kTyre);
        // Not a trigger, unlike the wire: this wall is solid.
        root.AddComponent<BoxCollider>([](BoxCollider& b) {
            b.SetSize({3.3f, 1.5f, 1.1f});
            b.SetCenter({0, 0.75f, 0});
        });
        // The same box as the collider, and the two must change together. Otherwise walkers would
        // be led into a solid wall or round empty ground.
        root.AddComponent<NavObstacle>([](NavObstacle& n) {
            n.SetSize({3.3f, 1.5f, 1.1f});
            n.SetCenter({0, 0.75f, 0});
        });
    });
    return t;
}

const Template& EffectTemplates::OilPiece() {
    static const Template t("OilTrailPiece", [](GameObject& root) {
        // The disc spans heights 0.01 to 0.05, just clear of the ground's surface at 0, so the two
        // don't flicker through each other.
        AddPrimitive("Oil", &root, {0, 0.03f, 0}, PrimitiveShape::Cylinder, {2.2f, 0.04f, 2.2f}, kOil)
            ->GetComponent<PrimitiveRenderer>()
            ->SetCastsShadow(false);
        root.AddComponent<SphereCollider>([](SphereCollider& s) {
            s.SetTrigger(true);
            // The visible disc has a radius of 1.1, so a walker is 0.2 inside its edge before the
            // slowdown can touch its centre.
            s.SetRadius(0.9f);
        });
        root.AddComponent<OilyStepsSlowdown>(
            [](OilyStepsSlowdown& s) { s._slowdown = ContractCatalogue::Objects().oilSlowdown; });
    });
    return t;
}

const Template& EffectTemplates::FirePiece() {
    static const Template t("FireTrailPiece", [](GameObject& root) {
        const EffectObjects& o = ContractCatalogue::Objects();
        AddPrimitive("Embers", &root, {0, 0.03f, 0}, PrimitiveShape::Cylinder, {1.6f, 0.05f, 1.6f}, kEmber)
            ->GetComponent<PrimitiveRenderer>()
            ->SetCastsShadow(false);
        Flame(root, {0, 0.05f, 0}, 1, 14);
        root.AddComponent<SphereCollider>([](SphereCollider& s) {
            s.SetTrigger(true);
            s.SetRadius(0.9f);
        });
        root.AddComponent<ObjectDamage>([&](ObjectDamage& d) {
            d._damage = o.fireTrailDamage;
            d._attackRate = o.fireTrailRate;
        });
    });
    return t;
}

const Template& EffectTemplates::RewardChest() {
    static const Template t("RewardChest", [](GameObject& root) {
        // Big enough to be seen at the field's far corner, where the reward point is.
        AddPrimitive("Chest", &root, {0, 0.9f, 0}, PrimitiveShape::Box, {3, 1.8f, 2.1f}, kGoldDark);
        // The chest ends at 1.8 and the lid spans 1.8 to 2.3, so they meet without a gap; the
        // sparkles start just above, at 2.4.
        AddPrimitive("Lid", &root, {0, 2.05f, 0}, PrimitiveShape::Box, {3.15f, 0.5f, 2.25f}, kGold);
        AddPrimitive("Lock", &root, {0, 1.55f, 1.1f}, PrimitiveShape::Box, {0.5f, 0.6f, 0.12f}, kGold);
        GameObject* shine = UpwardEmitter(root, "Sparkles", {0, 2.4f, 0});
        ParticleSettings s = Flames(0.6f, 24);
        s.spread = 70;
        s.startColor = {1, 0.95f, 0.5f, 1};
        s.endColor = {1, 0.8f, 0.2f, 0};
        AddEffect(*shine, s);
    });
    return t;
}

const Template& EffectTemplates::Rider(float damage, float speed) {
    // A deque, because adding at its end leaves earlier templates where they are. A vector would
    // move them as it grew and break the pointers executors hold.
    static std::deque<Template> riders;
    // The name is the key: damage 25 and speed 12 give "HellRider 25.000000 12.000000". It must be
    // put together the same way here and below, or a new template would be added on every call.
    for (const Template& t : riders)
        if (t.name() == "HellRider " + std::to_string(damage) + " " + std::to_string(speed)) return t;
    return riders.emplace_back(
        "HellRider " + std::to_string(damage) + " " + std::to_string(speed), [damage, speed](GameObject& root) {
            root.SetLayer(Layers::NameToLayer("Player"));
            AddPrimitive("Rider", &root, {0, 0.9f, 0}, PrimitiveShape::Sphere, {1.7f, 1.7f, 1.7f}, kEmber);
            GameObject* flames = GameObject::Create("Flames", &root);
            flames->transform().SetLocalPosition({0, 0.7f, 0});
            ParticleSettings s = Flames(1.4f, 50);
            s.spread = 50;
            s.speed = 1.5f;
            s.startColor = {1, 0.55f, 0.1f, 1};
            AddEffect(*flames, s);
            root.AddComponent<SphereCollider>([](SphereCollider& c) {
                c.SetTrigger(true);
                c.SetRadius(0.8f);
                c.SetCenter({0, 0.7f, 0});
            });
            // Added before the projectile, which needs the pointer. No speed is set on the agent
            // here; the projectile receives it along with the agent.
            auto* agent = root.AddComponent<NavMeshAgent>([](NavMeshAgent& a) {
                a.SetRadius(0.5f);
                a.SetAcceleration(40);
            });
            root.AddComponent<HellRiderProjectile>([&](HellRiderProjectile& p) {
                p._damage = damage;
                p._speed = speed;
                p._agent = agent;
            });
        });
}

void EffectTemplates::AddGunBoosts(GameObject& gun, Weapon& weapon) {
    // A gun is a few pixels wide from the battle camera: the glows are made large to be seen round it.
    auto glow = [&](const char* name, Color from, Color to, bool looping) {
        GameObject* at = UpwardEmitter(gun, name, {0, 1.2f, 0});
        ParticleSettings s = Flames(1.3f, looping ? 40 : 30);
        // Without this every gun would glow as soon as it was made. The weapon keeps the returned
        // pointers so that the effects can be started later.
        s.playOnAwake = false;
        s.looping = looping;
        s.duration = 1.2f;
        s.lifetime = 1.1f;
        // A looping glow is a steady stream. The others open with 50 particles and add 30 a second
        // for 1.2 seconds, about 86 in all, with the last gone after some 2.3 seconds.
        s.burst = looping ? 0 : 50;
        s.spread = 70;
        s.speed = 3;
        s.startColor = from;
        s.endColor = to;
        return AddEffect(*at, s);
    };
    // The only one that loops: its contract has a duration to fill, while the other three carry a
    // single value and are marked by one flash.
    weapon._roadRageEffect = glow("RoadRageEffect", {1, 0.15f, 0.1f, 1}, {0.6f, 0, 0, 0}, true);
    weapon._fastAsBulletEffect = glow("FastAsBulletEffect", {1, 0.95f, 0.3f, 1}, {1, 0.7f, 0.1f, 0}, false);
    weapon._heavyWeaponEffect = glow("HeavyWeaponEffect", {0.75f, 0.35f, 1, 1}, {0.35f, 0.1f, 0.6f, 0}, false);
    weapon._coolGlassesEffect = glow("CoolGlassesEffect", {0.4f, 0.95f, 1, 1}, {0.1f, 0.5f, 1, 0}, false);
}

void EffectTemplates::AddTrail(GameObject& oil) {
    const EffectObjects& o = ContractCatalogue::Objects();
    oil.AddComponent<OilyStepsTrail>([&](OilyStepsTrail& t) {
        // One component holds both templates, so the car needs just a single trail object for oil
        // and for fire.
        t.trailTemplate = &OilPiece();
        t.fireTrailTemplate = &FirePiece();
        t.spawnInterval = o.trailInterval;
        t.trailLifetime = o.trailLifetime;
    });
}

void EffectTemplates::AddPreparedDefences(GameObject& battlefield, Vec3 playerBase) {
    // The spots are the fields' (FieldDesign), which keeps rocks and obstacles off them: wire
    // across the walkers' way to the base, shown by the wire contract, two pieces each; stone
    // sills further out, where the fire walls rise.
    for (const FieldDesign::Spot& spot : FieldDesign::kDefenceSpots) {
        // A spot is a flat offset from the base, its y running along the field's z: a base at {0,
        // 0, -20} and a spot at {5, 8} give {5, 0, -12}.
        const Vec3 at = playerBase + Vec3{spot.at.x, 0, spot.at.y};
        if (!spot.fireWall) {
            GameObject* wire = GameObject::Create("Wire", Prepared(battlefield, "WireSpot", "Wire", at));
            // Each piece is 3 wide, so they cover -3.1 to -0.1 and 0.1 to 3.1, a barrier of 6.2
            // with a narrow gap. Both hang under `wire`, so one switch shows or hides them
            // together.
            for (float x : {-1.6f, 1.6f}) {
                GameObject* piece = GameObject::Create("BarbWirePiece", wire);
                piece->transform().SetLocalPosition({x, 0, 0});
                BuildWirePiece(*piece);
            }
            wire->SetActive(false);
            continue;
        }
        GameObject* spotObject = Prepared(battlefield, "FireWallSpot", "Wall", at);
        // Created before the sill to keep it the spot's first child, as Prepared asks.
        GameObject* fire = GameObject::Create("FireWall", spotObject);
        BuildFireWall(*fire);
        fire->SetActive(false);
        // Belongs to the spot rather than to the fire, so it stays visible while the flames are
        // off and shows where they will rise.
        AddPrimitive("Sill", spotObject, {0, 0.06f, 0}, PrimitiveShape::Box, {spot.size.x, 0.12f, spot.size.y}, kSill);
    }
}

} // namespace content
