/*
 * Gathers the frame's draw items: graphics append in back-to-front order, and those with zero
 * alpha are skipped before Populate.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace eng {

UiDrawList UiDrawList::Collect() {
    UiDrawList list;
    for (const UiTree::Entry& e : UiTree::GraphicsInDrawOrder()) {
        Color c = e.graphic->DrawColor();
        if (c.a <= 0) continue;
        e.graphic->Populate(list, c);
    }
    return list;
}

} // namespace eng
