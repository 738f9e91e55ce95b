#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"

namespace eng {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace eng
class MergeableObject;

// The merge hint of a level's opening: a picture and two arrows that travel between the starting
// car item and the starting gun item, above them, until the first gun is merged into a car. The
// arrows follow the items as they move and stop, hidden, once either item is gone.
class TutorialMerge : public eng::Component {
public:
    // The arrows travel this far above the items, in screen units.
    static constexpr float kLift = 100;
    static constexpr float kFadeSeconds = 0.5f;

    // Editor fields.
    eng::Ref<eng::Image> image;
    eng::Ref<eng::GameObject> arrow1, arrow2;
    float travelDuration = 0.6f;

    eng::Ref<eng::CanvasGroup> imageCanvasGroup, arrow1CanvasGroup, arrow2CanvasGroup;
    eng::Ref<eng::RectTransform> arrow1Rect, arrow2Rect;
    eng::Ref<eng::RectTransform> target1, target2;
    bool isAnimating = false;

    void StartArrowAnimation(eng::RectTransform* obj1, eng::RectTransform* obj2);
    void StopArrowAnimation();
    void HideTutorial(MergeableObject* changed);

    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    eng::Routine Travel(eng::Ref<eng::RectTransform> arrow, eng::Ref<eng::RectTransform> from,
                        eng::Ref<eng::RectTransform> to);
    eng::Routine FadeOut();
    void ShowAll(bool shown);
    bool TargetsPresent() const;

    eng::RoutineHandle arrow1Routine, arrow2Routine, _fade;
};
