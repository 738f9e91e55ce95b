#pragma once
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Template.h"
#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
class ParticleEffect;
struct ParticleSettings;
class Template;
} // namespace eng

namespace content {

// The effects both sides' buildings and units share.
eng::ParticleEffect* AddEffect(eng::GameObject& at, const eng::ParticleSettings& settings);
// Turns an object's forward axis up: an emitter shoots along it, so its particles rise.
void FaceUp(eng::GameObject& object);
// A child of `parent` at `at` (local) facing up, to carry an emitter whose particles rise.
eng::GameObject* UpwardEmitter(eng::GameObject& parent, const char* name, eng::Vec3 at);
// Flames rising from a spot of a building, hidden until the building's visual lights them.
eng::GameObject* AddFire(eng::GameObject& building, eng::Vec3 at, float size);
// A burst of particles going up from where it is copied, removed once its last one is gone.
eng::Template::Build BurstRecipe(eng::ParticleSettings settings);
// The blast where a building stood; it removes itself when its last spark is gone.
const eng::Template& BuildingBlast();

} // namespace content
