/*
 * Lays children out in a row from left to right. One pass collects minimum, preferred and flexible
 * widths, the next turns them into real widths for the space available, and the last places the
 * children. Spare room goes to flexible shares; with too little room, children shrink from
 * preferred toward minimum.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
struct Widths {
    float min = 0, preferred = 0, flexible = 0;
};
} // namespace

void HorizontalLayoutGroup::Arrange() {
    const RectTransform* self = GetComponent<RectTransform>();
    std::vector<RectTransform*> children = LayoutChildren();
    if (!self || children.empty()) return;
    const Rect r = self->rect();
    const float innerW = r.width - padding.left - padding.right;
    const float innerH = r.height - padding.top - padding.bottom;
    const Vec2 align = AnchorFraction(childAlignment);

    std::vector<Widths> w(children.size());
    float sumMin = 0, sumPref = 0, sumFlex = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const LayoutElement* le = ElementOf(*children[i]);
        if (childControlWidth) {
            // A negative value in the layout element counts as unset and gives 0.
            w[i].min = le && le->minWidth >= 0 ? le->minWidth : 0;
            w[i].preferred = std::max(w[i].min, le && le->preferredWidth >= 0 ? le->preferredWidth : 0);
            w[i].flexible = le && le->flexibleWidth >= 0 ? le->flexibleWidth : 0;
            if (childForceExpandWidth) w[i].flexible = std::max(w[i].flexible, 1.0f);
        } else {
            // Equal minimum and preferred widths with no flexible share keep the child at its own
            // width below.
            w[i].min = w[i].preferred = children[i]->size().x;
        }
        sumMin += w[i].min;
        sumPref += w[i].preferred;
        sumFlex += w[i].flexible;
    }
    const float available = innerW - spacing * static_cast<float>(children.size() - 1);

    std::vector<float> width(children.size());
    float used = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        // Spare room is split by flexible share: 200 left over with shares 1 and 3 adds 50 and
        // 150.
        if (available >= sumPref)
            width[i] = w[i].preferred + (sumFlex > 0 ? (available - sumPref) * w[i].flexible / sumFlex : 0);
        else if (sumPref > sumMin)
            width[i] =
                w[i].min + (w[i].preferred - w[i].min) * std::max(0.0f, (available - sumMin) / (sumPref - sumMin));
        else
            width[i] = w[i].min;
        used += width[i];
    }
    // Room is left to align only when no flexible share took it; an overflowing row starts at the
    // left padding.
    float x = padding.left + std::max(0.0f, available - used) * align.x;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        const LayoutElement* le = ElementOf(c);
        float h = c.size().y;
        if (childControlHeight)
            h = childForceExpandHeight || !(le && le->preferredHeight >= 0) ? innerH : le->preferredHeight;
        float y = padding.top + (innerH - h) * (1 - align.y);
        PlaceChild(c, x, y, width[i], h);
        x += width[i] + spacing;
    }
}

} // namespace eng
