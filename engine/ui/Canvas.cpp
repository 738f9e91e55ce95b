/*
 * Keeps a canvas registered with the interface system from creation to destruction and works out
 * its place by walking up the parents. Creation adds a missing rectangle before fitting a root,
 * because FitToScreen does nothing without one. Fitting sets scale, size and position together, so
 * that canvas units times scaleFactor_ cover the given area.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"

namespace eng {

std::vector<Canvas*> Canvas::All() {
    return UiSystem::Get().Canvases();
}

void Canvas::OnDestroyed() {
    UiSystem::Get().RemoveCanvas(this);
}

void Canvas::OnCreate() {
    UiSystem::Get().AddCanvas(this);
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    if (isRootCanvas()) FitToScreen(Screen::playArea());
}

bool Canvas::isRootCanvas() const {
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (g->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (Canvas* c = g->GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::EffectiveSortingOrder() const {
    // A nested canvas without an override takes the order of the nearest canvas above: under a
    // root at 5 it uses 5, even if its own is 9.
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    GameObject* parent = gameObject()->parent();
    Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->EffectiveSortingOrder() : sortingOrder;
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Canvas::ForceUpdateCanvases() {
    UiLayout::Update();
}

void Canvas::FitToScreen(const Rect& area) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFor(area.size()) : 1.0f;
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // Dividing by the scale keeps the covered pixels the same: an area 540 wide at scale 0.5 gives
    // 1080 units.
    rt->SetSizeDelta(area.size() / scaleFactor_);
    // A root canvas sits on the screen whatever its parent: undo the parent's placement.
    Transform& t = transform();
    Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3::One();
    // A parent scale of zero cannot be undone, so the value is then used undivided.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    t.SetLocalScale({div(scaleFactor_, parentScale.x), div(scaleFactor_, parentScale.y), div(1, parentScale.z)});
    t.SetRotation(Quat::Identity());
    t.SetPosition({area.center().x, area.center().y, 0});
}

} // namespace eng
