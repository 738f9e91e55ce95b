/*
 * Ready-made particle effects, from a bare emitter component up to a complete blast template. The
 * helpers build on one another: UpwardEmitter makes a child already turned up, AddFire hangs
 * flames and embers on such a child, and BurstRecipe packs settings into a recipe from which
 * BuildingBlast makes its one shared template.
 */
#include "content/Templates/BattleEffects.h"

#include "content/Templates/Primitives.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace content {

using namespace eng;

ParticleEffect* AddEffect(GameObject& at, const ParticleSettings& settings) {
    return at.AddComponent<ParticleEffect>([&](ParticleEffect& p) { p.SetSettings(settings); });
}

void FaceUp(GameObject& object) {
    object.transform().LookAt(object.transform().position() + Vec3{0, 1, 0});
}

GameObject* UpwardEmitter(GameObject& parent, const char* name, Vec3 at) {
    GameObject* emitter = GameObject::Create(name, &parent);
    emitter->transform().SetLocalPosition(at);
    FaceUp(*emitter);
    return emitter;
}

GameObject* AddFire(GameObject& building, Vec3 at, float size) {
    GameObject* fire = UpwardEmitter(building, "Fire", at);
    ParticleSettings s;
    s.looping = true;
    s.rate = 45;
    s.speed = 3;
    s.spread = 20;
    s.lifetime = 1;
    s.startSize = size;
    s.endSize = size * 0.22f;
    AddEffect(*fire, s);
    // The embers grow with the flames: size 1.8 gives exactly 1.4 by 0.9 by 1.4, size 0.9 gives
    // half of each.
    AddPrimitive("Embers", fire, {0, 0, 0}, PrimitiveShape::Sphere, Vec3{1.4f, 0.9f, 1.4f} * (size / 1.8f),
                 {1, 0.45f, 0.1f});
    fire->SetActive(false);
    return fire;
}

Template::Build BurstRecipe(ParticleSettings settings) {
    // Overrides the caller's rate, so only `burst` emits. The lambda keeps its own copy of the
    // settings, since the recipe outlives this call.
    settings.rate = 0;
    settings.stopAction = StopAction::Destroy;
    return [settings](GameObject& root) {
        FaceUp(root);
        AddEffect(root, settings);
    };
}

const Template& BuildingBlast() {
    static const Template blast("BaseBlast", [] {
        ParticleSettings s;
        s.duration = 0.3f;
        s.burst = 80;
        s.speed = 9;
        s.spread = 80;
        s.lifetime = 1.2f;
        s.startSize = 1.4f;
        s.endSize = 0.3f;
        s.gravity = 6;
        return BurstRecipe(s);
    }());
    return blast;
}

} // namespace content
