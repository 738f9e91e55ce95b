#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Rect.h"

namespace eng {

class RectTransform;

// A screen-space overlay: the root of a tree of interface elements drawn over the world. A root
// canvas covers the screen's play area; its world positions are screen positions in pixels
// (origin at the lower left of the screen, y up) and one canvas unit is `scaleFactor()` pixels
// (set by a CanvasScaler on the same object). A canvas below another canvas only changes the
// drawing order of its subtree.
class Canvas : public Component {
public:
    // Canvases with a higher order are drawn over and hit before lower ones; a nested canvas
    // uses its own order only when `overrideSorting` is set.
    int sortingOrder = 0;
    bool overrideSorting = false;

    float scaleFactor() const { return scaleFactor_; }
    bool isRootCanvas() const;
    // The root canvas this one belongs to (itself when it is a root).
    Canvas* rootCanvas() const;
    // The drawing order its subtree uses.
    int EffectiveSortingOrder() const;
    RectTransform* rectTransform() const;

    // Lays every canvas out now, so positions read in the same frame are current.
    static void ForceUpdateCanvases();
    // Every canvas of the running engine that still exists, active or not, in creation order.
    static std::vector<Canvas*> All();

    // Fits a root canvas to the play area (screen pixels); the layout pass calls it.
    void FitToScreen(const Rect& playArea);

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    float scaleFactor_ = 1;
};

} // namespace eng
