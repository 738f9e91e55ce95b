/*
 * Drives two arrows in opposite directions between a pair of items handed over by an event.
 * StartArrowAnimation clears what ran before, checks both targets and starts a Travel routine for
 * each arrow present. StopArrowAnimation is the common way out, used for a restart, a vanished
 * target, deactivation and a changed mergeable object. The targets are held as references and
 * tested again while the arrows run, because an item can leave the board in the meantime.
 */
#include "game/Tutorial/TutorialMerge.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Merge/MergeManager.h"
#include "game/Merge/MergeableObject.h"

namespace {
eng::CanvasGroup* GroupOf(eng::GameObject* object) {
    if (!object) return nullptr;
    eng::CanvasGroup* group = object->GetComponent<eng::CanvasGroup>();
    return group ? group : object->AddComponent<eng::CanvasGroup>();
}

void SetShown(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Gone(const eng::Ref<eng::RectTransform>& item) {
    // An item already marked for destruction counts as gone, even while its reference still
    // resolves.
    return !item || item->gameObject()->IsDestroyPending();
}
} // namespace

void TutorialMerge::OnCreate() {
    imageCanvasGroup = GroupOf(image ? image->gameObject() : nullptr);
    arrow1CanvasGroup = GroupOf(arrow1.Get());
    arrow2CanvasGroup = GroupOf(arrow2.Get());
    arrow1Rect = arrow1 ? arrow1->GetComponent<eng::RectTransform>() : nullptr;
    arrow2Rect = arrow2 ? arrow2->GetComponent<eng::RectTransform>() : nullptr;
}

void TutorialMerge::OnActivate() {
    ListenWhileActive(MergeManager::OnTutorialStarted, &TutorialMerge::StartArrowAnimation);
    ListenWhileActive(MergeableObject::OnMergeableObjectChanged, &TutorialMerge::HideTutorial);
}

void TutorialMerge::OnDeactivate() {
    // Routines end with the deactivation, but their handles, the arrow tweens and the visible
    // objects still have to be cleared.
    StopArrowAnimation();
}

void TutorialMerge::StartArrowAnimation(eng::RectTransform* obj1, eng::RectTransform* obj2) {
    StopArrowAnimation();
    eng::Log::Error("Arrow Anim");
    target1 = obj1;
    target2 = obj2;
    if (!TargetsPresent()) {
        eng::Log::Info("TutorialMerge: a starting item is gone; no hint");
        return;
    }
    ShowAll(true);
    // The swapped targets send the arrows opposite ways: arrow1 heads for target1 while arrow2
    // heads for target2, then they trade ends.
    if (arrow1Rect) arrow1Routine = StartRoutine(Travel(arrow1Rect, target1, target2));
    if (arrow2Rect) arrow2Routine = StartRoutine(Travel(arrow2Rect, target2, target1));
    isAnimating = true;
}

bool TutorialMerge::TargetsPresent() const {
    return !Gone(target1) && !Gone(target2);
}

// Each journey aims at where the item stands when it begins, so the arrow follows a moved item.
eng::Routine TutorialMerge::Travel(eng::Ref<eng::RectTransform> arrow, eng::Ref<eng::RectTransform> from,
                                   eng::Ref<eng::RectTransform> to) {
    const eng::Vec3 lift{0, kLift, 0};
    for (bool towardsStart = true; !Gone(from) && !Gone(to) && arrow; towardsStart = !towardsStart) {
        const eng::Ref<eng::RectTransform>& aim = towardsStart ? from : to;
        // An item at height 300 is aimed at as 400. The await holds the loop until the journey
        // ends, and both items are tested again before the next one.
        co_await eng::Tweens::Move(arrow->transform(), aim->transform().position() + lift, travelDuration)
            .SetEase(eng::Ease::InOutSine)
            .WaitForCompletion();
    }
}

void TutorialMerge::OnUpdate() {
    // An item of the pair has left the board (merged into another car, say): the arrows would
    // aim at nothing.
    if (isAnimating && !TargetsPresent()) StopArrowAnimation();
}

void TutorialMerge::StopArrowAnimation() {
    for (eng::RoutineHandle* routine : {&arrow1Routine, &arrow2Routine}) {
        if (*routine) StopRoutine(*routine);
        *routine = {};
    }
    // The routine merely waits on its tween, so the arrow's movement is ended separately here.
    for (const eng::Ref<eng::RectTransform>& arrow : {arrow1Rect, arrow2Rect})
        if (arrow) eng::Tweens::Kill(arrow->transform());
    ShowAll(false);
    isAnimating = false;
}

void TutorialMerge::HideTutorial(MergeableObject*) {
    StopArrowAnimation();
    if (_fade) StopRoutine(_fade);
    _fade = StartRoutine(FadeOut());
}

// Linear, one step a frame, on real time.
eng::Routine TutorialMerge::FadeOut() {
    eng::CanvasGroup* groups[] = {imageCanvasGroup.Get(), arrow1CanvasGroup.Get(), arrow2CanvasGroup.Get()};
    float from[3];
    for (int i = 0; i < 3; ++i) from[i] = groups[i] ? groups[i]->alpha() : 0;
    for (float t = 0; t < kFadeSeconds; t += eng::Time::unscaledDeltaTime()) {
        // Scaling the starting alphas keeps their proportions: 0.25 seconds into a 0.5 second fade
        // k is 0.5, so a group that began at 0.8 is set to 0.4.
        const float k = 1 - t / kFadeSeconds;
        for (int i = 0; i < 3; ++i)
            if (groups[i]) groups[i]->SetAlpha(from[i] * k);
        co_await eng::NextFrame{};
    }
    // The loop ends without writing a factor of 0, so the final value is set explicitly.
    for (eng::CanvasGroup* group : groups)
        if (group) group->SetAlpha(0);
    ShowAll(false);
}

void TutorialMerge::ShowAll(bool shown) {
    SetShown(image ? image->gameObject() : nullptr, shown);
    SetShown(arrow1.Get(), shown);
    SetShown(arrow2.Get(), shown);
}

// "tutorial": "mergeHint": whether the arrows are travelling, and the alpha of the picture.
void TutorialMerge::DumpSections(nlohmann::json& root) const {
    nlohmann::json& hint = root["tutorial"]["mergeHint"];
    hint["isAnimating"] = isAnimating;
    // False under an inactive parent as well, not just when the picture itself is switched off.
    hint["shown"] = image && image->gameObject()->activeInHierarchy();
    hint["alpha"] = imageCanvasGroup ? imageCanvasGroup->alpha() : 0.0f;
}
