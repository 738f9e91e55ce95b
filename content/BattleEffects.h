#pragma once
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
// Flames rising from a spot of a building, hidden until the building's visual lights them.
eng::GameObject* AddFire(eng::GameObject& building, eng::Vec3 at, float size);
// The blast where a building stood; it removes itself when its last spark is gone.
const eng::Template& BuildingBlast();

} // namespace content
