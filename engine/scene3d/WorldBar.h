#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace eng {

// A flat bar over an object: a back and a fill from the left, e.g. a health bar. It faces the
// camera, or lies in its object's plane (its right and up) when told not to, so game code can
// turn it. The fill and the opacity are kept within 0..1.
class WorldBar final : public Component {
public:
    float fill() const { return fill_; }
    void SetFill(float f);
    Vec2 size() const { return size_; } // world units
    void SetSize(Vec2 s) { size_ = s; }
    Vec3 offset() const { return offset_; } // from the object's position, in world space
    void SetOffset(Vec3 o) { offset_ = o; }
    Color fillColor() const { return fillColor_; }
    void SetFillColor(Color c) { fillColor_ = c; }
    Color backColor() const { return backColor_; }
    void SetBackColor(Color c) { backColor_ = c; }
    // Multiplies the opacity of the back and the fill: a whole bar fades with one value.
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool facesCamera() const { return facesCamera_; }
    void SetFacesCamera(bool f) { facesCamera_ = f; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    float fill_ = 1;
    Vec2 size_{1.5f, 0.2f};
    Vec3 offset_{0, 2.2f, 0};
    Color fillColor_{0.2f, 0.9f, 0.2f, 1};
    Color backColor_{0.1f, 0.1f, 0.1f, 0.8f};
    float alpha_ = 1;
    bool facesCamera_ = true;
};

} // namespace eng
