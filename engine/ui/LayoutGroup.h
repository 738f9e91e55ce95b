#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class LayoutElement;
class RectTransform;

// Arranges the active children of its rectangle, in sibling order (the order they were made in),
// within the padding. Children with an enabled LayoutElement that ignores layout are left alone.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now; the layout pass calls it every frame.
    virtual void Arrange() = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // The child's enabled layout element, or null.
    static const LayoutElement* ElementOf(const RectTransform& child);
    // Puts a child's rectangle at (x, y) from the parent's upper-left inner corner (y downwards)
    // with the given size.
    void PlaceChild(RectTransform& child, float x, float y, float width, float height) const;
};

} // namespace eng
