/*
 * Records a touch at once and leaves the disappearance to a routine that ResetTouch can cancel, so
 * the marker can be used again at any moment.
 */
#include "game/Tutorial/TouchableObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void TouchableObject::OnPointerEnter(eng::PointerEventData&) {
    if (!gameObject()->activeInHierarchy() || _touched) return;
    _touched = true;
    if (auto* animator = gameObject()->GetComponentInChildren<eng::Animator>()) animator->SetTrigger("Triggered");
    _hide = StartRoutine(HideAfterAnimation());
}

eng::Routine TouchableObject::HideAfterAnimation() {
    eng::Collider* collider = GetComponent<eng::Collider>();
    // While the animation plays, the fading marker no longer takes hits.
    if (collider) collider->SetEnabled(false);
    co_await eng::WaitSeconds{kHideSeconds};
    // Hiding ends this routine with the object: the collider goes back on first.
    if (collider) collider->SetEnabled(true);
    gameObject()->SetActive(false);
}

void TouchableObject::ResetTouch() {
    // A hide still waiting would otherwise switch off the marker that is about to be shown again.
    if (_hide) StopRoutine(_hide);
    _hide = {};
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(true);
    _touched = false;
    gameObject()->SetActive(true);
}
