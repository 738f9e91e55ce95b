#include "engine/ui/RectTransform.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace eng {

RectTransform* RectTransform::Create(std::string name, GameObject* parent) {
    GameObject* g = GameObject::Create(std::move(name), parent);
    return g->AddComponent<RectTransform>();
}

void RectTransform::OnCreate() {
    Apply();
}

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}

void RectTransform::SetAnchorMin(Vec2 a) {
    SetAnchors(a, anchorMax_);
}
void RectTransform::SetAnchorMax(Vec2 a) {
    SetAnchors(anchorMin_, a);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 p) {
    Sync();
    pivot_ = p;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Sync();
    anchored_ = p;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 s) {
    Sync();
    sizeDelta_ = s;
    Apply();
}

void RectTransform::Place(Vec2 anchorAndPivot, Vec2 anchoredPosition, Vec2 size) {
    Sync();
    anchorMin_ = anchorMax_ = pivot_ = anchorAndPivot;
    anchored_ = anchoredPosition;
    sizeDelta_ = size;
    Apply();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    Sync();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // The pivot point moves with the margins so the edges land where asked, whatever the pivot.
    anchored_ = {left - (left + right) * pivot_.x, bottom - (bottom + top) * pivot_.y};
    Apply();
}

Rect RectTransform::rect() const {
    Vec2 parent = ParentRect().size();
    Vec2 s = parent * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vec2 parent = ParentRect().size();
    Vec2 d = sizeDelta_;
    if (axis == 0)
        d.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

Vec2 RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint) const {
    Vec3 local = transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    return {local.x, local.y};
}

Vec2 RectTransform::LocalPointToScreenPoint(Vec2 localPoint) const {
    Vec3 world = transform().TransformPoint({localPoint.x, localPoint.y, 0});
    return {world.x, world.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    return rect().Contains(ScreenPointToLocalPoint(screenPoint));
}

Rect RectTransform::ScreenRect() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::Apply() {
    if (!gameObject()) return;
    Sync();
    lastReference_ = AnchorReference();
    WriteLocal();
}

void RectTransform::WriteLocal() const {
    Transform& t = transform();
    Vec3 local = t.localPosition();
    Vec2 p = lastReference_ + anchored_;
    t.SetLocalPosition({p.x, p.y, local.z});
    lastLocal_ = p;
    lastParent_ = gameObject()->parent();
    placed_ = true;
}

void RectTransform::Sync() const {
    if (!gameObject() || !placed_) return;
    Vec3 local3 = transform().localPosition();
    Vec2 local{local3.x, local3.y};
    GameObject* parent = gameObject()->parent();
    if (lastParent_.Get() != parent) {
        // Reparented. A transform that kept its local values keeps its anchored position and is
        // placed in the new parent; one that kept its world placement keeps that placement.
        lastReference_ = AnchorReference();
        if (local == lastLocal_) {
            WriteLocal();
            return;
        }
        lastParent_ = parent;
    } else if (local == lastLocal_) {
        return;
    }
    anchored_ = local - lastReference_;
    lastLocal_ = local;
}

Vec2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    Vec2 lo = parent.min() + parent.size() * anchorMin_;
    Vec2 hi = parent.min() + parent.size() * anchorMax_;
    return lo + (hi - lo) * pivot_;
}

Rect RectTransform::ParentRect() const {
    GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
    RectTransform* rt = parentRectOwner_.Get() == parent ? parentRect_.Get() : nullptr;
    if (!rt && parent) {
        // Only a found one is kept: a parent that gains a rect transform later is searched again.
        rt = parent->GetComponent<RectTransform>();
        parentRect_ = rt;
        parentRectOwner_ = parent;
    }
    return rt ? rt->rect() : Rect{};
}

void RectTransform::DumpState(nlohmann::json& self) const {
    Vec2 p = anchoredPosition();
    Vec2 s = size();
    self["anchoredPosition"] = {p.x, p.y};
    self["size"] = {s.x, s.y};
}

} // namespace eng
