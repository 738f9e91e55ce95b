/*
 * Builds the templates of the enemy units and the animation controller they share. A UnitShape
 * holds what sets one unit apart, and UnitRecipe turns it into a recipe that fits out a root
 * object with its model, collider, agent, health, animation and attack. Components are added in
 * order of need, since later ones are handed pointers to earlier ones, ending with Enemy, which
 * ties them together. The templates and the controller are made once, on first request, and live
 * for the rest of the run.
 */
#include "content/Templates/EnemyTemplates.h"

#include "content/Templates/BattleEffects.h"
#include "content/Templates/HealthBars.h"
#include "content/Templates/Primitives.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/Gameplay/Enemies/Enemy.h"
#include "game/Gameplay/Enemies/EnemyAnimationController.h"
#include "game/Gameplay/Enemies/EnemyAnimationEventHelper.h"
#include "game/Gameplay/Enemies/EnemyAttacker.h"
#include "game/Gameplay/Enemies/EnemyBumpAttack.h"
#include "game/Gameplay/Health/EnemyHealth.h"

namespace content {

namespace {
using namespace eng;

// What differs between units. Every length in the recipe is multiplied by `scale`, so the model,
// collider, agent and health bar grow together and a new unit needs no sizes of its own.
struct UnitShape {
    const char* name;
    float scale;
    Color body;
    Color head;
    bool shoulders;
    // Ends up in Enemy's _ignoresSlowing. It has a default, so units that can be slowed leave it
    // out of their braces.
    bool sureFooted = false;
};

const UnitShape kWalker{"Walker", 1.6f, {0.86f, 0.18f, 0.14f}, {0.66f, 0.8f, 0.52f}, false};
const UnitShape kBrute{"Brute", 2.3f, {0.45f, 0.06f, 0.06f}, {0.42f, 0.52f, 0.34f}, true};
// Lean and bright, with a dark head: the one that runs through wire and oil.
const UnitShape kStrider{"Strider", 1.45f, {1.0f, 0.52f, 0.08f}, {0.2f, 0.18f, 0.18f}, false, true};

// A short puff of particles at a unit.
Template::Build PuffRecipe(int burst, float size, Color start, Color end, float gravity) {
    ParticleSettings s;
    s.duration = 0.2f;
    s.burst = burst;
    s.speed = 4;
    s.spread = 70;
    s.lifetime = 0.6f;
    s.startSize = size;
    // Particles shrink to 30% over their life: a hit spark goes from 0.35 to 0.105.
    s.endSize = size * 0.3f;
    s.startColor = start;
    s.endColor = end;
    s.gravity = gravity;
    return BurstRecipe(s);
}

const Template& HitSpark() {
    // Static because each unit's health keeps its address as the impact effect.
    static const Template spark("UnitHit", PuffRecipe(8, 0.35f, {1, 0.35f, 0.2f, 1}, {0.7f, 0.05f, 0.05f, 0}, 4));
    return spark;
}

const Template& DeathPuff() {
    // Much heavier than a hit, with 30 particles of size 0.8 against 8 of 0.35, so a death stands
    // out among the shots.
    static const Template puff("UnitDeath", PuffRecipe(30, 0.8f, {0.5f, 0.08f, 0.06f, 1}, {0.25f, 0.22f, 0.2f, 0}, 3));
    return puff;
}

// The drawn body, the first child, which the animation moves while the unit walks.
void Model(GameObject& root, const UnitShape& u) {
    const float s = u.scale;
    // The drawn parts hang on this child and not on the root, so the animation can move them while
    // the collider and agent stay with the root.
    GameObject* model = GameObject::Create("Model", &root);
    AddPrimitive("Body", model, {0, 0.75f * s, 0}, PrimitiveShape::Capsule, Vec3{0.8f, 0.6f, 0.65f} * s, u.body);
    AddPrimitive("Head", model, {0, 1.62f * s, 0.05f * s}, PrimitiveShape::Sphere, Vec3{0.6f, 0.6f, 0.6f} * s, u.head);
    // Mirrors the arm, and the shoulder if there is one, across the body: for the walker the arms
    // sit at x -0.544 and 0.544 (0.34 * 1.6).
    for (float side : {-1.0f, 1.0f}) {
        GameObject* arm = AddPrimitive("Arm", model, Vec3{0.34f * side, 1.12f, 0.38f} * s, PrimitiveShape::Capsule,
                                       Vec3{0.2f, 0.26f, 0.2f} * s, u.body);
        // Tips the upright capsule by 80 degrees, almost level, so the arms reach forward.
        arm->transform().SetLocalRotation(Quat::Euler(80, 0, 0));
        if (u.shoulders)
            AddPrimitive("Shoulder", model, Vec3{0.42f * side, 1.32f, 0} * s, PrimitiveShape::Box,
                         Vec3{0.36f, 0.22f, 0.5f} * s, {0.24f, 0.2f, 0.2f});
    }
}

Template::Build UnitRecipe(const UnitShape& u) {
    // The shape is captured by copy, so the recipe can run at any later time without relying on
    // the caller's object.
    return [u](GameObject& root) {
        const float s = u.scale;
        root.SetLayer(Layers::NameToLayer("Enemy"));
        // Must come before the health bar, which adds a child of its own: the model has to remain
        // the first child.
        Model(root, u);
        // The body that cars run into, guns aim at and the base's trigger feels.
        root.AddComponent<CapsuleCollider>([s](CapsuleCollider& c) {
            c.SetRadius(0.42f * s);
            c.SetHeight(1.9f * s);
            // Half the height of 1.9, so the capsule's foot is at the root's origin. For the
            // walker that is a height of 3.04 and a centre at 1.52.
            c.SetCenter({0, 0.95f * s, 0});
        });
        auto* agent = root.AddComponent<NavMeshAgent>([s](NavMeshAgent& a) {
            // A little wider than the collider (0.72 against 0.672 for the walker), so paths leave
            // some room around the solid body.
            a.SetRadius(0.45f * s);
            a.SetHeight(2 * s);
            a.SetAcceleration(10);
            // Every unit walks to the player's base: they share one flow field.
            a.SetFollowsField(true);
        });
        auto* health = root.AddComponent<EnemyHealth>([](EnemyHealth& h) {
            h._enemyType = EnemyType::Zombie;
            h._impactEffect = &HitSpark();
        });
        // Over the head, shown once the unit is hurt.
        AddEnemyHelathBar(root, *health, Vec3{0, 2.2f, 0} * s, Vec2{1.0f, 0.16f} * s);
        // From here the parts form a chain: the animator goes to the animation controller, that to
        // the attacker, and the attacker to the event helper and to Enemy.
        auto* animator =
            root.AddComponent<Animator>([](Animator& a) { a.SetController(EnemyTemplates::Controller()); });
        auto* animation =
            root.AddComponent<EnemyAnimationController>([&](EnemyAnimationController& c) { c._animator = animator; });
        auto* attacker = root.AddComponent<EnemyAttacker>([&](EnemyAttacker& a) {
            a._enemyHealth = health;
            a._enemyAnimatorController = animation;
        });
        auto* bump = root.AddComponent<EnemyBumpAttack>();
        root.AddComponent<EnemyAnimationEventHelper>(
            [&](EnemyAnimationEventHelper& h) { h._enemyAttacker = attacker; });
        // Added last, because it takes pointers to the agent, health, bump attack, attacker and
        // animation made above.
        root.AddComponent<Enemy>([&](Enemy& e) {
            e._agent = agent;
            e._enemyHealth = health;
            e._dieParticle = &DeathPuff();
            e._enemyBumpAttacker = bump;
            e._enemyAttacker = attacker;
            e._enemyAnimationController = animation;
            e._ignoresSlowing = u.sureFooted;
        });
    };
}

// Clips loop unless told otherwise. Only "Dead" passes false, so that a fallen unit does not get
// up and fall again.
AnimationClip Clip(const char* name, ClipMotion motion, float length, float amplitude, bool loop = true) {
    AnimationClip clip;
    clip.name = name;
    clip.motion = motion;
    clip.length = length;
    clip.amplitude = amplitude;
    clip.loop = loop;
    return clip;
}

std::shared_ptr<AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>();
    using Kind = AnimatorController::ParamKind;
    // "Idle" starts out true, so a new unit has a state to be in before anything sets a parameter.
    c->params = {{"Idle", Kind::Bool, true}, {"Walk", Kind::Bool}, {"Attack", Kind::Bool}, {"Dead", Kind::Bool}};
    // Each state bears the name of its bool parameter. The loop below relies on this, using one
    // name as both the target and the condition of a transition, so a renamed state must be
    // renamed in all three places.
    c->states = {{"Idle", Clip("Idle", ClipMotion::Still, 1, 0)},
                 {"Walk", Clip("Walk", ClipMotion::Bob, 0.5f, 0.18f)},
                 {"Attack", Clip("Attack", ClipMotion::Lunge, 0.6f, 0.45f)},
                 {"Dead", Clip("Dead", ClipMotion::Fall, 0.5f, 0, false)}};
    // Death first, so nothing takes a fallen unit out of it.
    for (const char* state : {"Dead", "Attack", "Walk", "Idle"}) c->transitions.push_back({"", state, {{state}}});
    return c;
}
} // namespace

const Template& EnemyTemplates::For(UnitLook look) {
    // All three are built on the first call, whichever look is asked for, and the returned
    // references stay valid for the whole run.
    static const Template walker(kWalker.name, UnitRecipe(kWalker));
    static const Template brute(kBrute.name, UnitRecipe(kBrute));
    static const Template strider(kStrider.name, UnitRecipe(kStrider));
    switch (look) {
    case UnitLook::Brute: return brute;
    case UnitLook::Strider: return strider;
    // Leaves the switch for the common return, so a look without a case of its own also gets the
    // walker.
    case UnitLook::Walker: break;
    }
    return walker;
}

std::shared_ptr<const AnimatorController> EnemyTemplates::Controller() {
    // One controller serves all units and is handed out as const, so no unit can change the
    // animation of the others.
    static const std::shared_ptr<const AnimatorController> controller = MakeController();
    return controller;
}

} // namespace content
