#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace eng {

// The unit shapes the world is drawn with. Box: 1 x 1 x 1. Sphere: 1 across. Cylinder: 1 across,
// 1 high. Capsule: 1 across, 2 high. Plane: 1 x 1, facing up. Torus: 1 across, ring 0.3 thick,
// lying flat. All centred on the origin.
enum class PrimitiveShape { Box, Sphere, Cylinder, Capsule, Plane, Torus };

// Draws one lit primitive of a colour at its object, scaled by `size` on top of the object's
// scale, optionally with a soft round shadow under it on the ground.
class PrimitiveRenderer final : public Component {
public:
    PrimitiveShape shape() const { return shape_; }
    void SetShape(PrimitiveShape s) { shape_ = s; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    Vec3 size() const { return size_; }
    void SetSize(Vec3 s) { size_ = s; }
    // Offset from the object's origin, in its local space.
    Vec3 offset() const { return offset_; }
    void SetOffset(Vec3 o) { offset_ = o; }
    bool castsShadow() const { return shadow_; }
    void SetCastsShadow(bool s) { shadow_ = s; }

    // Where the unit shape is drawn: the object's placement with offset and size.
    Mat4 WorldMatrix() const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    PrimitiveShape shape_ = PrimitiveShape::Box;
    Color color_{0.8f, 0.8f, 0.8f, 1};
    Vec3 size_{1, 1, 1};
    Vec3 offset_{};
    bool shadow_ = true;
};

} // namespace eng
