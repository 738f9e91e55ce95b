/*
 * Turns the scene's graphics into one flat list: each appends its items in draw order, a pop that
 * covers it scales them, and the effects' own items go last, on top.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiTree.h"

namespace eng {

void UiDrawList::Swell(size_t first, Vec2 centre, float scale) {
    for (size_t i = first; i < items_.size(); ++i) {
        UiDrawItem& item = items_[i];
        for (Vec2& c : item.corners) c = centre + (c - centre) * scale;
        item.textScale *= scale;
        item.cornerRadius *= scale;
    }
}

UiDrawList UiDrawList::Collect() {
    UiDrawList list;
    const UiEffects* effects = UiEffects::Find();
    for (const UiTree::Entry& e : UiTree::GraphicsInDrawOrder()) {
        Color c = e.graphic->TintedColor();
        c.a *= e.alpha;
        if (c.a <= 0) continue;
        // However many items a graphic appends, the count taken beforehand marks where they start,
        // so a pop scales those and no earlier ones.
        const size_t first = list.items_.size();
        e.graphic->Populate(list, c);
        Vec2 centre;
        float scale = 1;
        if (effects && effects->HasPops() && effects->PopOf(*e.graphic->gameObject(), centre, scale))
            list.Swell(first, centre, scale);
    }
    if (effects) effects->AppendTo(list);
    return list;
}

} // namespace eng
