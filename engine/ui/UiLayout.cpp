/*
 * Places rectangles from the root canvases down. A parent's rectangle is applied and its groups
 * have arranged the children before the walk reaches those children.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void UiLayout::Update() {
    if (!Engine::Exists()) return;
    const Rect area = Screen::playArea();
    for (Canvas* c : Canvas::All())
        if (c->isRootCanvas()) {
            c->FitToScreen(area);
            UpdateSubtree(*c->gameObject());
        }
}

void UiLayout::UpdateSubtree(GameObject& g) {
    // Inactive objects are still placed, and so are their children; only the arranging below needs
    // the object to be active.
    if (RectTransform* rt = g.GetComponent<RectTransform>()) rt->Apply();
    if (g.activeInHierarchy())
        for (size_t i = 0; i < g.components().size(); ++i)
            if (auto* group = ComponentType::Cast<LayoutGroup>(g.components()[i].get()); group && group->enabled())
                group->Arrange();
    for (Transform* child : g.transform().children()) UpdateSubtree(child->gameObject());
}

} // namespace eng
