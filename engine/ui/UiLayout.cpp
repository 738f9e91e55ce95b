#include "engine/ui/UiLayout.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void UiLayout::Update() {
    if (!Engine::Exists()) return;
    const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Handles, not pointers: nothing here creates objects, but the list is the engine's.
    std::vector<Ref<Canvas>> roots;
    for (auto& o : Engine::Get().objects())
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->isRootCanvas()) roots.emplace_back(c);
    for (auto& r : roots)
        if (Canvas* c = r.Get()) {
            c->FitToScreen(screen);
            UpdateSubtree(*c->gameObject());
        }
}

void UiLayout::UpdateSubtree(GameObject& g) {
    if (RectTransform* rt = g.GetComponent<RectTransform>()) rt->Apply();
    if (g.activeInHierarchy())
        for (LayoutGroup* group : g.GetComponents<LayoutGroup>())
            if (group->enabled()) group->Arrange();
    for (Transform* child : g.transform().children()) UpdateSubtree(child->gameObject());
}

} // namespace eng
