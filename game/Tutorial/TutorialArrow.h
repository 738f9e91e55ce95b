#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace eng {
class RectTransform;
}

// A bouncing arrow beside a control: shown, it bobs up by `moveDistance` and back on real time
// from wherever it stands.
class TutorialArrow : public eng::Component {
public:
    // Editor fields; the arrow is this component's own rectangle when left empty.
    eng::Ref<eng::RectTransform> arrowTransform;
    float moveDistance = 20;
    float moveDuration = 0.6f;
    eng::Tween moveTween;

    void Show();
    void Hide();

protected:
    void OnCreate() override;
    void OnDestroyed() override;
};
