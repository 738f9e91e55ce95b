/*
 * Gives layout groups their shared steps: collecting the children that take part, reading their
 * size wishes and placing each one through its anchors.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace eng {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children()) {
        GameObject& g = t->gameObject();
        // Inactive children and those awaiting destruction take up no space.
        if (!g.activeSelf() || g.IsDestroyPending()) continue;
        RectTransform* rt = g.GetComponent<RectTransform>();
        if (!rt) continue;
        const LayoutElement* le = ElementOf(*rt);
        if (le && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

const LayoutElement* LayoutGroup::ElementOf(const RectTransform& child) {
    const LayoutElement* le = child.GetComponent<LayoutElement>();
    return le && le->enabled() ? le : nullptr;
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, float width, float height) const {
    const RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    // Anchored to the upper-left corner of the parent, so the offsets read from there.
    Vec2 pivot = child.pivot();
    // Turns the corner into the pivot's position, with y flipped: x 10, y 20, size 100 by 40 and a
    // centred pivot give (60, -40), so the top edge lands at -20.
    child.Fit({0, 1}, {0, 1}, {x + width * pivot.x, -y - height * (1 - pivot.y)}, {width, height});
}

} // namespace eng
