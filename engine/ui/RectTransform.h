#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/ui/Rect.h"

namespace eng {

// Places an interface element inside its parent's rectangle. The anchors are fractions of the
// parent's rectangle (min = max pins a point, min != max stretches); the pivot is a fraction of
// the element's own rectangle; the anchored position is the pivot's offset from the anchor point;
// the size delta is the size beyond what the anchors span. The element's transform follows, so
// under an overlay canvas its world position is its position on the screen in pixels.
//
// Moving the transform directly (a drag setting the position, a position tween) is honoured: the
// anchored position is derived from it the next time anyone reads it.
class RectTransform : public Component {
public:
    // A new scene object with a rectangle, under `parent` when one is given.
    static RectTransform* Create(std::string name, GameObject* parent = nullptr);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 a);
    void SetAnchorMax(Vec2 a);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 p);
    void SetAnchoredPosition(Vec2 p);
    void SetSizeDelta(Vec2 s);
    // Pins anchors and pivot to one point of the parent (fractions), then sets position and size.
    void Place(Vec2 anchorAndPivot, Vec2 anchoredPosition, Vec2 size);
    // Sets anchors, anchored position and size delta at once, keeping the pivot.
    void Fit(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta);
    // Stretches over the whole parent, inset by the given margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The element's rectangle in its own space: the pivot sits at (0, 0).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Sets the width (axis 0) or height (axis 1) whatever the anchors span.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Corners in world space (screen pixels under an overlay canvas): lower left, upper left,
    // upper right, lower right.
    std::array<Vec3, 4> GetWorldCorners() const;
    // A screen point in the element's own space (pivot at the origin), and back.
    Vec2 ScreenPointToLocalPoint(Vec2 screenPoint) const;
    Vec2 LocalPointToScreenPoint(Vec2 localPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    // The rectangle's bounds on the screen (axis aligned around its corners).
    Rect ScreenRect() const;

    // Puts the transform where anchors, pivot and anchored position say, against the parent's
    // rectangle as it is now. The layout pass calls it for every element each frame.
    void Apply();

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnCreate() override;
    void OnTransformParentChanged() override;

private:
    // Takes new anchors, pivot and size delta; a real change drops the rectangles kept here and
    // below, since each child's rectangle is measured against its parent's.
    void Reshape(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta);
    void ForgetGeometry() const;
    // The parent's rectangle and this one's, measured again when they are not kept.
    void MeasureGeometry() const;
    bool GeometryKept() const;
    bool StandsAt(Vec2 reference) const;
    void Sync() const;
    void WriteLocal() const;
    Vec2 AnchorReference() const;
    Rect ParentRect() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    // The transform's local position as this component last wrote it, the anchor point it used
    // and the parent it had: a difference means someone moved or reparented the transform.
    mutable Vec2 anchored_{};
    mutable Vec2 lastLocal_{};
    mutable Vec2 lastReference_{};
    mutable Ref<GameObject> lastParent_;
    // The parent's rectangle and this one's as last measured: a rect is asked for many times a
    // frame (every child's placement reads its parent's), and they change only when anchors,
    // pivot or size change here or above, or the object moves to another parent.
    mutable Ref<RectTransform> parentRect_;
    mutable Rect parentRectKept_{};
    mutable Rect rectKept_{};
    mutable bool geometryKept_ = false;
    mutable bool placed_ = false;
};

} // namespace eng
