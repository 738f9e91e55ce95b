/*
 * Flattens the canvas trees into one list, then sorts it by sorting order. Order, alpha and
 * raycast blocking travel down the walk by value, so what one branch changes never reaches its
 * siblings.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {
// Canvas group effects are carried down the walk, so no graphic has to look up its parents.
struct Inherited {
    int order;
    float alpha;
    bool blocks;
};

void Walk(const GameObject& g, Canvas* root, Inherited in, std::vector<UiTree::Entry>& out) {
    if (!g.activeInHierarchy()) return;
    // All components are read before any graphic is added, so a group affects graphics on its own
    // object wherever it stands among the components.
    for (auto& c : g.components()) {
        if (!c->enabled()) continue;
        if (auto* canvas = ComponentType::Cast<Canvas>(c.get()); canvas && canvas != root && canvas->overrideSorting)
            in.order = canvas->sortingOrder;
        if (auto* group = ComponentType::Cast<CanvasGroup>(c.get())) {
            // Alphas multiply: 0.5 inside 0.5 gives 0.25, while a group ignoring its parents
            // restarts from 1 and gives 0.5.
            in.alpha = (group->ignoreParentGroups ? 1.0f : in.alpha) * group->alpha();
            in.blocks = (group->ignoreParentGroups || in.blocks) && group->blocksRaycasts;
        }
    }
    for (Graphic* graphic : g.GetComponents<Graphic>())
        if (graphic->isActiveAndEnabled()) out.push_back({graphic, root, in.order, in.alpha, in.blocks});
    for (Transform* child : g.transform().children()) Walk(child->gameObject(), root, in, out);
}
} // namespace

std::vector<UiTree::Entry> UiTree::GraphicsInDrawOrder() {
    std::vector<Entry> out;
    for (Canvas* c : Canvas::All())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) Walk(*c->gameObject(), c, {c->sortingOrder, 1, true}, out);
    // The sort must be stable: entries of equal order keep their hierarchy order.
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return out;
}

} // namespace eng
