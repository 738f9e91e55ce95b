#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/scene3d/PrimitiveRenderer.h"

namespace eng {
class GameObject;
}

namespace content {

// An object drawn as one lit primitive, placed at `at` under `parent` (in the scene's space when
// there is none): the building block of battlefields, bases and cars.
eng::GameObject* AddPrimitive(const char* name, eng::GameObject* parent, eng::Vec3 at, eng::PrimitiveShape shape,
                              eng::Vec3 size, eng::Color color);

} // namespace content
