/*
 * Computes the colour a graphic is drawn with: its own colour times the tint of a selectable that
 * targets it, with the alpha then multiplied by that of the canvas groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

Color Graphic::DrawColor() const {
    Color c = TintedColor();
    c.a *= CanvasGroup::EffectiveAlpha(*gameObject());
    return c;
}

Color Graphic::TintedColor() const {
    Color c = color;
    // A button tints the graphic it shows its state on, without touching the graphic's colour.
    for (Selectable* s : gameObject()->GetComponents<Selectable>())
        if (s->targetGraphic.Get() == this) {
            Color t = s->CurrentTint();
            c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
            // Only the first selectable on this object that targets the graphic counts, so tints
            // do not stack.
            break;
        }
    return c;
}

} // namespace eng
