/*
 * Builds a gun range in code: ground, damage modifiers, enemies, guns and bullet templates, wired
 * through the components' own fields. A gun is assembled from the inside out, range sphere and
 * child objects first, then the weapon that points at them, and Activate comes last, when those
 * fields are set. Bullets come from templates the arena keeps for its whole life, whether a gun
 * fires them or Fire launches them directly. Counting works by remembering the ids of bullets
 * already seen, so NewBullets and FramesToNextShot share that memory and affect each other's
 * results.
 */
#include "tests/game/guns/GunArena.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Gameplay/Guns/Bullet.h"
#include "game/Gameplay/Guns/BulletWeapon.h"
#include "game/Gameplay/Guns/FlameTrigger.h"
#include "game/Gameplay/Guns/FlameTrow.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"

using namespace eng;

namespace {
// Packs the index above bit 32 and the generation below it: index 5, generation 2 gives 5 * 2^32 +
// 2. An index used again with another generation makes a new key, so a later bullet is not
// mistaken for an earlier one, as could happen with plain addresses.
uint64_t Key(const Object& o) {
    return (static_cast<uint64_t>(o.Id().index) << 32) | o.Id().generation;
}

SphereCollider* RangeSphere(GameObject& gun, float range) {
    return gun.AddComponent<SphereCollider>([&](SphereCollider& s) {
        s.SetTrigger(true);
        s.SetRadius(range);
    });
}

ParticleEffect* Effect(GameObject& at, bool looping) {
    return at.AddComponent<ParticleEffect>([&](ParticleEffect& p) {
        ParticleSettings s;
        // Off at the start, so that isPlaying in a test tells that the weapon started the effect.
        s.playOnAwake = false;
        s.looping = looping;
        p.SetSettings(s);
    });
}
} // namespace

GunArena::GunArena() {
    modifiers_ = GameObject::Create("DamageUpgradeManager")->AddComponent<DamageUpgradeManager>();
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(Layers::NameToLayer("Ground"));
    // The box is 1 high, so its centre at -0.5 puts the surface at y = 0, the height at which the
    // tests place walkers.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>([](BoxCollider& b) { b.SetSize({200, 1, 200}); });
    // Bullets pass through the player's side and each other, as in the battle.
    const int bullets = Layers::NameToLayer("Bullet"), player = Layers::NameToLayer("Player");
    PhysicsWorld::Get().SetLayerCollision(bullets, player, false);
    PhysicsWorld::Get().SetLayerCollision(bullets, bullets, false);
}

const Template& GunArena::BulletTemplate(const TestBullet& shot) {
    // The shot is captured by value because the builder runs again at later Instantiate calls,
    // when the caller's TestBullet may be gone. Holding templates by unique_ptr keeps the returned
    // reference good while the vector grows; guns store its address.
    templates_.push_back(std::make_unique<Template>("Bullet", [shot](GameObject& root) {
        root.SetLayer(Layers::NameToLayer("Bullet"));
        root.AddComponent<SphereCollider>([](SphereCollider& s) { s.SetRadius(0.2f); });
        auto* rb = root.AddComponent<Rigidbody>([](Rigidbody& r) {
            r.SetUseGravity(false);
            r.SetMass(0.1f);
        });
        root.AddComponent<Bullet>([&](Bullet& b) {
            b._dmg = shot.damage;
            b._speed = shot.speed;
            b._pushForce = shot.push;
            b._isAOE = shot.area;
            b._aoeRadius = shot.areaRadius;
            b._lifetime = shot.lifetime;
            b._rb = rb;
        });
    }));
    return *templates_.back();
}

BulletWeapon& GunArena::Gun(Vec3 at, float delay, float range, const TestBullet& bullet) {
    const Template& shot = BulletTemplate(bullet);
    GameObject* gun = GameObject::Create("Gun");
    gun->SetLayer(Layers::NameToLayer("Player"));
    gun->transform().SetPosition(at);
    SphereCollider* sphere = RangeSphere(*gun, range);
    GameObject* barrel = GameObject::Create("Barrel", gun);
    barrel->transform().SetLocalPosition({0, 0, 0.6f});
    ParticleEffect* flash = Effect(*barrel, false);
    auto* weapon = gun->AddComponent<BulletWeapon>([&](BulletWeapon& w) {
        w._firerate = delay;
        w._bullet = &shot;
        w._guns = {barrel};
        w._fireEffects = {flash};
        w._collider = sphere;
    });
    weapon->Activate();
    return *weapon;
}

FlameTrow& GunArena::Flamer(Vec3 at, float delay, float range, float damage, float flameLength) {
    GameObject* gun = GameObject::Create("Flamer");
    gun->SetLayer(Layers::NameToLayer("Player"));
    gun->transform().SetPosition(at);
    SphereCollider* sphere = RangeSphere(*gun, range);
    GameObject* volume = GameObject::Create("Flame", gun);
    // Half the length ahead centres the box so that it starts at the gun: length 4 puts the centre
    // at 2 and the volume from 0 to 4.
    volume->transform().SetLocalPosition({0, 0, flameLength / 2});
    volume->AddComponent<BoxCollider>([&](BoxCollider& b) {
        b.SetTrigger(true);
        b.SetSize({3, 2, flameLength});
    });
    auto* trigger = volume->AddComponent<FlameTrigger>();
    // Hidden until the flame thrower shows it; an active volume would collect contacts before the
    // first burst.
    volume->SetActive(false);
    ParticleEffect* particle = Effect(*GameObject::Create("FlameParticle", gun), true);
    auto* flamer = gun->AddComponent<FlameTrow>([&](FlameTrow& f) {
        f._firerate = delay;
        f._dmg = damage;
        f._flameCollider = trigger;
        f._flameParticle = particle;
        f._collider = sphere;
        f._weaponType = WeaponType::Flame;
    });
    flamer->Activate();
    return *flamer;
}

EnemyHealth& GunArena::Enemy(const char* name, Vec3 at, float health, int type) {
    GameObject* e = GameObject::Create(name);
    e->SetLayer(Layers::NameToLayer("Enemy"));
    e->transform().SetPosition(at);
    // A body, and a second collider as units carry for their attack.
    e->AddComponent<SphereCollider>([](SphereCollider& s) {
        s.SetRadius(0.5f);
        s.SetCenter({0, 0.6f, 0});
    });
    e->AddComponent<BoxCollider>([](BoxCollider& b) {
        // Wider than the body: 0.8 to either side against 0.5. An enemy at x = 2.1 thus still
        // touches a flame 1.5 wide on that side with this box (from 1.3) but no longer with its
        // body (from 1.6).
        b.SetTrigger(true);
        b.SetSize({1.6f, 1.6f, 1.6f});
        b.SetCenter({0, 0.8f, 0});
    });
    return *e->AddComponent<EnemyHealth>([&](EnemyHealth& h) {
        h._startHealth = health;
        h._enemyType = static_cast<EnemyType>(type);
    });
}

EnemyHealth& GunArena::Walker(Vec3 at, float health) {
    return Enemy("Zombie", at, health, static_cast<int>(EnemyType::Zombie));
}

EnemyHealth& GunArena::Building(Vec3 at, float health) {
    return Enemy("EnemyBase", at, health, static_cast<int>(EnemyType::Building));
}

Bullet& GunArena::Fire(const TestBullet& shot, Vec3 from, Vec3 towards) {
    GameObject* aim = GameObject::Create("Aim");
    aim->transform().SetPosition(towards);
    auto* bullet = BulletTemplate(shot).Instantiate(from, Quat::Identity())->GetComponent<Bullet>();
    bullet->SetTarget(aim);
    // The aim object serves SetTarget alone and goes at once, so nothing is left in the scene for
    // later shots to meet.
    Destroy(aim);
    return *bullet;
}

int GunArena::NewBullets() {
    int fresh = 0;
    // Only bullets alive at the call are found. One that appears and ends between two calls is
    // never counted, which is why callers step a frame at a time.
    for (Bullet* b : engine().FindAll<Bullet>())
        if (seen_.insert(Key(*b)).second) ++fresh;
    return fresh;
}

int GunArena::BulletsAlive() const {
    return static_cast<int>(const_cast<GunArena*>(this)->engine().FindAll<Bullet>().size());
}

int GunArena::FramesToNextShot(int limit) {
    // Marks the bullets already in flight as seen, so the loop reacts only to one that appears
    // from now on.
    NewBullets();
    for (int f = 1; f <= limit; ++f) {
        Frames(1);
        if (NewBullets() > 0) return f;
    }
    return limit + 1;
}
