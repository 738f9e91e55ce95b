#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace eng {

// A line of text (UTF-8) over an object that always faces the camera, e.g. a damage number.
class WorldLabel final : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Height of the letters in world units.
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h; }
    Vec3 offset() const { return offset_; } // from the object's position, in world space
    void SetOffset(Vec3 o) { offset_ = o; }

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::string text_;
    Color color_{1, 1, 1, 1};
    float height_ = 0.6f;
    Vec3 offset_{0, 2.6f, 0};
};

} // namespace eng
