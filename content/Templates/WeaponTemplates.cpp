/*
 * Builds the templates of the player's guns and of the shots they fire. Each bullet gun is a look
 * plus its values: one recipe makes the shot, a second makes the gun that fires it, and the flame
 * thrower has a recipe of its own that burns a volume instead of shooting. All templates live in
 * one Guns object made on first use, and the recipes hold references into it, so it must stay in
 * place for as long as guns are built.
 */
#include "content/Templates/WeaponTemplates.h"

#include <deque>

#include "content/Readers/WeaponValues.h"
#include "content/Templates/BattleEffects.h"
#include "content/Templates/EffectTemplates.h"
#include "content/Templates/Primitives.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Gameplay/Guns/Bullet.h"
#include "game/Gameplay/Guns/BulletWeapon.h"
#include "game/Gameplay/Guns/FlameTrigger.h"
#include "game/Gameplay/Guns/FlameTrow.h"

namespace content {

namespace {
using namespace eng;

const Color kGunMetal{0.18f, 0.22f, 0.32f}, kGunSide{0.2f, 0.45f, 0.95f}, kSteel{0.62f, 0.66f, 0.74f};

// How one bullet gun looks: the colour of its shots and of its flash, its barrels.
struct GunLook {
    const char* name;
    WeaponType type;
    Color shot;
    PrimitiveShape shotShape;
    Vec3 shotSize;
    // Sideways offset of each barrel; every entry adds one barrel with its own muzzle and flash.
    std::vector<float> barrelsX;
    float barrelLength;
    float barrelWidth;
};

// The gun's range: a trigger sphere, off in the template until the gun is mounted or deployed.
SphereCollider* Range(GameObject& gun, float radius) {
    return gun.AddComponent<SphereCollider>([&](SphereCollider& s) {
        s.SetTrigger(true);
        s.SetRadius(radius);
        s.SetEnabled(false);
    });
}

// The swivel every gun stands on, in the player's blue.
void Mount(GameObject& gun) {
    AddPrimitive("Swivel", &gun, {0, 0.25f, 0}, PrimitiveShape::Cylinder, {1.5f, 0.5f, 1.5f}, kGunSide);
    AddPrimitive("Housing", &gun, {0, 0.85f, -0.1f}, PrimitiveShape::Box, {1.1f, 0.7f, 1.2f}, kGunMetal);
}

// A barrel along the gun's forward from `at`; returns the end a shot leaves from.
GameObject* Barrel(GameObject& gun, Vec3 at, float length, float width) {
    // The tube is placed by its middle, half a length ahead of its start. A minigun barrel 1.5
    // long starting at z 0.4 has its middle at 1.15 and its muzzle at 1.9.
    GameObject* tube = AddPrimitive("Barrel", &gun, at + Vec3{0, 0, length / 2}, PrimitiveShape::Cylinder,
                                    {width, length, width}, kSteel);
    // The cylinder's length runs along its y axis, so a quarter turn about x lays it along the
    // gun's forward.
    tube->transform().SetLocalRotation(Quat::Euler(90, 0, 0));
    // A child of the gun, not of the tube, so that it keeps the gun's forward instead of the
    // tube's quarter turn.
    GameObject* end = GameObject::Create("Muzzle", &gun);
    end->transform().SetLocalPosition(at + Vec3{0, 0, length});
    return end;
}

// A short bright burst at a barrel's end.
ParticleEffect* MuzzleFlash(GameObject& end, Color c) {
    ParticleSettings s;
    s.playOnAwake = false;
    s.duration = 0.06f;
    s.burst = 10;
    s.rate = 0;
    s.lifetime = 0.14f;
    s.speed = 7;
    s.spread = 30;
    s.startSize = 0.7f;
    s.endSize = 0.15f;
    s.startColor = {1, 0.97f, 0.8f, 1};
    // Fades out towards the colour of the gun's own shots.
    s.endColor = {c.r, c.g, c.b, 0};
    return AddEffect(end, s);
}

// The mortar's blast: a ball of fire and smoke that removes itself.
const Template& Explosion() {
    // Built once and shared by every shot with an area, which keeps only a pointer to it.
    static const Template blast("Explosion", [] {
        ParticleSettings s;
        s.duration = 0.2f;
        s.burst = 60;
        s.speed = 7;
        s.spread = 85;
        s.lifetime = 0.7f;
        s.startSize = 1.6f;
        s.endSize = 0.4f;
        s.gravity = 4;
        s.startColor = {1, 0.75f, 0.2f, 1};
        s.endColor = {0.35f, 0.3f, 0.3f, 0};
        return BurstRecipe(s);
    }());
    return blast;
}

// A shot that flies straight along its forward, drawn as a tracer stretched along its flight.
Template::Build BulletRecipe(const BulletGunValues& v, const GunLook& look) {
    // The values and the look are copied into the recipe, so it does not depend on the caller's
    // arguments still existing when it runs.
    return [v, look](GameObject& root) {
        const BulletFlightValues& flight = Weapons().bullets;
        root.SetLayer(Layers::NameToLayer("Bullet"));
        AddPrimitive("Tracer", &root, {0, 0, 0}, look.shotShape, look.shotSize, look.shot)
            ->GetComponent<PrimitiveRenderer>()
            ->SetCastsShadow(false);
        root.AddComponent<SphereCollider>([](SphereCollider& s) { s.SetRadius(0.2f); });
        auto* body = root.AddComponent<Rigidbody>([](Rigidbody& r) {
            r.SetUseGravity(false);
            r.SetMass(0.1f);
        });
        root.AddComponent<Bullet>([&](Bullet& b) {
            b._dmg = v.damage;
            b._speed = v.bulletSpeed;
            b._pushForce = v.push;
            b._rb = body;
            // The radius alone decides whether a shot explodes: at 0 it has no area and no blast
            // template, above 0 it gets both.
            b._isAOE = v.areaRadius > 0;
            b._aoeRadius = v.areaRadius;
            b._aoeExplosionEffect = v.areaRadius > 0 ? &Explosion() : nullptr;
            b._lifetime = flight.lifetime;
            b._maxFlight = flight.maxFlight;
        });
    };
}

Template::Build BulletGunRecipe(const BulletGunValues& v, const GunLook& look, const Template& bullet) {
    // The bullet template is held by reference while the rest is copied, so it must outlive this
    // recipe and keep its address.
    return [v, look, &bullet](GameObject& root) {
        root.SetLayer(Layers::NameToLayer("Player"));
        SphereCollider* range = Range(root, v.range);
        Mount(root);
        std::vector<Ref<GameObject>> ends;
        std::vector<Ref<ParticleEffect>> flashes;
        for (float x : look.barrelsX) {
            GameObject* end = Barrel(root, {x, 0.95f, 0.4f}, look.barrelLength, look.barrelWidth);
            // Both lists grow together, so the same index means the same barrel in each.
            ends.push_back(end);
            flashes.push_back(MuzzleFlash(*end, look.shot));
        }
        auto* weapon = root.AddComponent<BulletWeapon>([&](BulletWeapon& w) {
            w._weaponType = look.type;
            w._collider = range;
            w._firerate = v.delay;
            w._bullet = &bullet;
            w._guns = ends;
            w._fireEffects = flashes;
        });
        EffectTemplates::AddGunBoosts(root, *weapon);
    };
}

// A stream of fire from the nozzle, as long as the flame's volume reaches.
ParticleEffect* FlameStream(GameObject& gun, Vec3 nozzle, const FlameValues& v) {
    GameObject* at = GameObject::Create("FlameParticle", &gun);
    at->transform().SetLocalPosition(nozzle);
    ParticleSettings s;
    s.playOnAwake = false;
    s.looping = true;
    s.rate = 70;
    s.lifetime = 0.45f;
    // A particle crosses the flame's length in exactly its lifetime: a length of 4.5 over 0.45
    // seconds gives a speed of 10. Changing the lifetime therefore keeps the reach.
    s.speed = v.flameLength / s.lifetime;
    s.spread = 14;
    s.startSize = 0.5f;
    s.endSize = v.flameWidth * 0.8f;
    s.startColor = {1, 0.9f, 0.35f, 1};
    s.endColor = {0.95f, 0.2f, 0.05f, 0};
    // Leaves room above the steady count, which is about 70 x 0.45, or 32 particles alive at once.
    s.maxParticles = 60;
    return AddEffect(*at, s);
}

void FlameRecipe(GameObject& root, const FlameValues& v) {
    root.SetLayer(Layers::NameToLayer("Player"));
    SphereCollider* range = Range(root, v.range);
    Mount(root);
    AddPrimitive("Tank", &root, {0, 1.0f, -0.75f}, PrimitiveShape::Capsule, {0.75f, 1.2f, 0.75f}, {0.85f, 0.3f, 0.15f});
    Barrel(root, {0, 0.95f, 0.4f}, 1.0f, 0.42f);
    // The far end of the barrel above, 0.4 + 1.0 along z; it has to follow any change to the
    // barrel's start or length.
    const Vec3 nozzle{0, 0.95f, 1.4f};
    // The volume that burns, shown while the flame is lit.
    GameObject* volume = GameObject::Create("Flame", &root);
    // The box is centred half its length ahead so that it begins at the nozzle. With a length of 4
    // the centre is at z 3.4 and the box spans 1.4 to 5.4.
    volume->transform().SetLocalPosition(nozzle + Vec3{0, 0, v.flameLength / 2});
    volume->AddComponent<BoxCollider>([&](BoxCollider& b) {
        b.SetTrigger(true);
        b.SetSize({v.flameWidth, 2.4f, v.flameLength});
    });
    auto* trigger = volume->AddComponent<FlameTrigger>();
    // The stream below hangs from the gun rather than from this volume, so switching the volume
    // off does not switch off the particles' object.
    volume->SetActive(false);
    ParticleEffect* stream = FlameStream(root, nozzle, v);
    auto* flamer = root.AddComponent<FlameTrow>([&](FlameTrow& f) {
        f._weaponType = WeaponType::Flame;
        f._collider = range;
        f._firerate = v.delay;
        f._dmg = v.damage;
        f._flameCollider = trigger;
        f._flameParticle = stream;
    });
    EffectTemplates::AddGunBoosts(root, *flamer);
}

// The looks are filled in at program start, so All() must not be first called from another file's
// static initialiser, which could run before them.
const GunLook kMinigun{"Minigun",
                       WeaponType::Machinegun,
                       {1, 0.85f, 0.2f},
                       PrimitiveShape::Box,
                       {0.45f, 0.45f, 2.2f},
                       {-0.17f, 0.17f},
                       1.5f,
                       0.22f};
const GunLook kMortar{
    "Mortar", WeaponType::Cannon, {0.2f, 0.2f, 0.24f}, PrimitiveShape::Sphere, {0.85f, 0.85f, 0.85f}, {0}, 1.1f, 0.65f};
const GunLook kTurret{
    "Turret", WeaponType::Simple, {0.35f, 0.95f, 1}, PrimitiveShape::Box, {0.5f, 0.5f, 2.4f}, {-0.3f, 0.3f}, 1.7f,
    0.26f};

struct Guns {
    // A deque, since gun recipes refer to bullet templates and the list below points at guns while
    // more templates are still being added; a vector would move them as it grows.
    std::deque<Template> templates;
    std::vector<const Template*> all;

    void AddBulletGun(const BulletGunValues& v, const GunLook& look) {
        // The bullet comes first because the gun's recipe refers to it. The look's name serves
        // both, as in "MinigunBullet" and "Minigun".
        const Template& bullet = templates.emplace_back(std::string(look.name) + "Bullet", BulletRecipe(v, look));
        all.push_back(&templates.emplace_back(look.name, BulletGunRecipe(v, look, bullet)));
    }

    // The order of these calls is the gun index that For() answers to, so reordering them changes
    // which gun an index means. Bullets stay out of the list: seven templates are made, but only
    // four are guns.
    Guns() {
        const WeaponValues& v = Weapons();
        AddBulletGun(v.minigun, kMinigun);
        // A copy for the recipe to own.
        const FlameValues flame = v.flameThrower;
        all.push_back(&templates.emplace_back("FlameThrower", [flame](GameObject& root) { FlameRecipe(root, flame); }));
        AddBulletGun(v.mortar, kMortar);
        AddBulletGun(v.turret, kTurret);
    }
};
} // namespace

const std::vector<const Template*>& WeaponTemplates::All() {
    static const Guns guns;
    return guns.all;
}

const Template* WeaponTemplates::For(int index) {
    const auto& all = All();
    // The size is cast to int to keep the comparison signed. With four guns, 0 to 3 find one,
    // while -1 and 4 give null.
    return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : nullptr;
}

void WeaponTemplates::KeepBulletsOffPlayerSide() {
    const int bullets = Layers::NameToLayer("Bullet"), player = Layers::NameToLayer("Player");
    // Layer pairs are set on the physics world, not on the templates, so building a gun does not
    // by itself apply them.
    PhysicsWorld::Get().SetLayerCollision(bullets, player, false);
    PhysicsWorld::Get().SetLayerCollision(bullets, bullets, false);
}

} // namespace content
