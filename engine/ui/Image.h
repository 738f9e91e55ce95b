#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

// A picture or a coloured (optionally rounded) panel. A filled image shows only part of itself,
// by `fillAmount`: a health bar fills horizontally, a timer radially.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    // Radial: 0 from the bottom, 1 from the right, 2 from the top, 3 from the left.
    int fillOrigin = 0;

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillClockwise = true;
    // Keeps the picture's proportions inside the rectangle instead of stretching it.
    bool preserveAspect = true;
    // Rounded corners of a panel, in canvas units.
    float cornerRadius = 0;

    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void SetFillAmount(float amount);

    void Populate(UiDrawList& list, Color drawColor) const override;
    void DumpState(nlohmann::json& self) const override;

private:
    float fillAmount_ = 1;
};

} // namespace eng
