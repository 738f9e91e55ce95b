#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {
void Walk(const GameObject& g, Canvas* root, int order, std::vector<UiTree::Entry>& out) {
    if (!g.activeInHierarchy()) return;
    if (Canvas* c = g.GetComponent<Canvas>(); c && c != root && c->enabled() && c->overrideSorting)
        order = c->sortingOrder;
    for (Graphic* graphic : g.GetComponents<Graphic>())
        if (graphic->isActiveAndEnabled()) out.push_back({graphic, root, order});
    for (Transform* child : g.transform().children()) Walk(child->gameObject(), root, order, out);
}
} // namespace

std::vector<UiTree::Entry> UiTree::GraphicsInDrawOrder() {
    std::vector<Entry> out;
    for (Canvas* c : Engine::Get().FindAll<Canvas>())
        if (c->isRootCanvas()) Walk(*c->gameObject(), c, c->sortingOrder, out);
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return out;
}

} // namespace eng
