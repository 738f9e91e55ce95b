/*
 * Stores each placement relative to the parent and works out world values by walking up the parent
 * chain on every read, so nothing cached can go stale. World setters go the other way and convert
 * to local values first. A link is held on both sides, in parent_ and in the parent's children_,
 * and the two must change together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

void Transform::SetRotation(Quat q) {
    // World is parent times local, so the parent's inverse goes on the left.
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * q).Normalized() : q.Normalized();
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
    Vec3 d = target - position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation stays.
    if (d.SqrLength() > 1e-12f) SetRotation(Quat::LookRotation(d, worldUp));
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then rotate, then move: with scale 2 and position x 5, local x 1 becomes 7.
    Vec3 p = localRotation_ * (local * localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The outermost parent is undone first, then each step in reverse: 7 - 5 = 2, and 2 / 2 = 1.
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 unrotated = localRotation_.Inverse() * (p - localPosition_);
    // A zero scale cannot be undone; dividing by 1 keeps the result finite.
    auto safe = [](float v) { return v == 0 ? 1.0f : v; };
    return {unrotated.x / safe(localScale_.x), unrotated.y / safe(localScale_.y), unrotated.z / safe(localScale_.z)};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A loop in the hierarchy would make every walk up the parents endless.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("SetParent: '" + owner_.name() + "' cannot become a child of its own subtree");
        return;
    }
    // Read before detaching, because these values depend on the old parent.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        // World scale 6 under a parent scale of 2 gives local 3.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    owner_.OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild: index " + std::to_string(index) + " out of range on '" + owner_.name() + "'");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* c : children_)
        if (c->owner_.name() == name) return c;
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at itself, so a transform counts as its own child.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    // Removed first, so the index counts the remaining siblings: moving A to 2 in A, B, C gives B,
    // C, A.
    c.erase(std::find(c.begin(), c.end(), this));
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    parent_ = nullptr;
}

} // namespace eng
