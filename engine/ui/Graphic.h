#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace eng {

class Canvas;
class RectTransform;
class UiDrawList;

// Something drawn on a canvas over its rectangle: the base of images and labels. Graphics are
// drawn in hierarchy order (a later sibling covers an earlier one, children cover parents), and
// the pointer hits the topmost one whose rectangle holds it, if it is a raycast target.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // The colour it is drawn with: its own, times the button tint, with the canvas groups' alpha.
    Color DrawColor() const;
    // Adds what it draws to the list; `drawColor` is DrawColor() as the list computed it.
    virtual void Populate(UiDrawList& list, Color drawColor) const = 0;
};

} // namespace eng
