/*
 * Switches the arrow's rectangle on and off and runs its endless bobbing tween only while it is
 * shown.
 */
#include "game/Tutorial/TutorialArrow.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void TutorialArrow::OnCreate() {
    if (!arrowTransform) arrowTransform = GetComponent<eng::RectTransform>();
    if (eng::RectTransform* rect = arrowTransform.Get()) rect->gameObject()->SetActive(false);
}

void TutorialArrow::Show() {
    eng::RectTransform* rect = arrowTransform.Get();
    if (!rect) return;
    rect->gameObject()->SetActive(true);
    // A second Show must not leave two tweens moving the same rectangle.
    moveTween.Kill();
    // From a height of 100 with the default distance of 20, the arrow swings between 100 and 120,
    // taking 0.6 seconds each way.
    moveTween = eng::Tweens::AnchorPos(*rect, rect->anchoredPosition() + eng::Vec2{0, moveDistance}, moveDuration)
                    .SetLoops(-1, eng::LoopType::Yoyo)
                    .SetEase(eng::Ease::InOutSine)
                    .SetRealTime();
}

void TutorialArrow::Hide() {
    moveTween.Kill();
    if (eng::RectTransform* rect = arrowTransform.Get()) rect->gameObject()->SetActive(false);
}

void TutorialArrow::OnDestroyed() {
    moveTween.Kill();
}
