/*
 * Creates a game object under the given parent, sets its local position and gives it a renderer
 * whose shape, size and colour are set in AddComponent's setup callback.
 */
#include "content/Templates/Primitives.h"

#include "engine/core/GameObject.h"

namespace content {

eng::GameObject* AddPrimitive(const char* name, eng::GameObject* parent, eng::Vec3 at, eng::PrimitiveShape shape,
                              eng::Vec3 size, eng::Color color) {
    eng::GameObject* g = eng::GameObject::Create(name, parent);
    g->transform().SetLocalPosition(at);
    g->AddComponent<eng::PrimitiveRenderer>([&](eng::PrimitiveRenderer& p) {
        p.SetShape(shape);
        p.SetSize(size);
        p.SetColor(color);
    });
    return g;
}

} // namespace content
