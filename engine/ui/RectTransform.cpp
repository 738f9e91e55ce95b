#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
// Bit for bit, so that a zero changing its sign counts as a change like any other.
bool SameBits(Vec2 a, Vec2 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y);
}
} // namespace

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
    Reshape(min, max, pivot_, sizeDelta_);
    Apply();
}

void RectTransform::SetPivot(Vec2 p) {
    Sync();
    Reshape(anchorMin_, anchorMax_, p, sizeDelta_);
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Sync();
    anchored_ = p;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 s) {
    Sync();
    Reshape(anchorMin_, anchorMax_, pivot_, s);
    Apply();
}

void RectTransform::Fit(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta) {
    Sync();
    Reshape(anchorMin, anchorMax, pivot_, sizeDelta);
    anchored_ = anchoredPosition;
    Apply();
}

void RectTransform::Place(Vec2 anchorAndPivot, Vec2 anchoredPosition, Vec2 size) {
    Sync();
    Reshape(anchorAndPivot, anchorAndPivot, anchorAndPivot, size);
    anchored_ = anchoredPosition;
    Apply();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    Sync();
    Reshape({0, 0}, {1, 1}, pivot_, {-(left + right), -(bottom + top)});
    // The pivot point moves with the margins so the edges land where asked, whatever the pivot.
    anchored_ = {left - (left + right) * pivot_.x, bottom - (bottom + top) * pivot_.y};
    Apply();
}

void RectTransform::Reshape(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta) {
    const bool same = SameBits(anchorMin, anchorMin_) && SameBits(anchorMax, anchorMax_) && SameBits(pivot, pivot_) &&
                      SameBits(sizeDelta, sizeDelta_);
    if (same) return;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    sizeDelta_ = sizeDelta;
    ForgetGeometry();
}

void RectTransform::OnTransformParentChanged() {
    ForgetGeometry();
}

void RectTransform::ForgetGeometry() const {
    geometryKept_ = false;
    if (!gameObject()) return;
    // Below an object without a rectangle nothing is kept, so the walk ends there.
    for (Transform* child : transform().children())
        if (const RectTransform* rt = child->gameObject().GetComponent<RectTransform>()) rt->ForgetGeometry();
}

bool RectTransform::GeometryKept() const {
    // A parent's rect transform destroyed since is noticed through its handle.
    return geometryKept_ && (parentRect_.Id().IsNull() || parentRect_.Get());
}

void RectTransform::MeasureGeometry() const {
    GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
    RectTransform* rt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    parentRectKept_ = rt ? rt->rect() : Rect{};
    Vec2 s = parentRectKept_.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    rectKept_ = {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
    parentRect_ = rt;
    // Only a found rectangle is kept: a parent that gains a rect transform later is searched again.
    geometryKept_ = gameObject() && (rt || !parent);
}

Rect RectTransform::rect() const {
    if (!GeometryKept()) MeasureGeometry();
    return rectKept_;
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
    const Vec2 reference = AnchorReference();
    if (StandsAt(reference)) return;
    lastReference_ = reference;
    WriteLocal();
}

bool RectTransform::StandsAt(Vec2 reference) const {
    // Unmoved since it was last placed, under the same parent and against the same anchor point:
    // writing it again would change nothing. Bit for bit, as the write would be.
    if (!placed_ || lastParent_.Get() != gameObject()->parent()) return false;
    const Vec3 local = transform().localPosition();
    return SameBits(reference, lastReference_) && SameBits({local.x, local.y}, lastLocal_) &&
           SameBits(reference + anchored_, lastLocal_);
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
    if (!GeometryKept()) MeasureGeometry();
    return parentRectKept_;
}

void RectTransform::DumpState(nlohmann::json& self) const {
    Vec2 p = anchoredPosition();
    Vec2 s = size();
    self["anchoredPosition"] = {p.x, p.y};
    self["size"] = {s.x, s.y};
}

} // namespace eng
