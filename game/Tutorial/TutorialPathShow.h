#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace eng {
class Camera;
class RectTransform;
} // namespace eng

// The walking hand of the path tutorial: it moves on the screen from one guide point of the
// battlefield to the next, pausing on each, until the finger goes down to draw.
class TutorialPathShow : public eng::Component {
public:
    // Editor fields.
    eng::Ref<eng::RectTransform> pointerUI;
    std::vector<eng::Ref<eng::GameObject>> worldTargets;
    eng::Ref<eng::RectTransform> canvasTransform;
    float moveDuration = 1;
    float waitDuration = 0.5f;
    float worldOffsetY = 10;

    int CurrentIndex() const { return _currentIndex; }
    bool HasStopped() const { return _hasStopped; }
    bool IsWalking() const { return static_cast<bool>(_walk); }

    // Walks again from the first guide point.
    void RestartRoutine();
    // Stops the walk for good and hides the hand.
    void UseAutoPath();

    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    eng::Routine Walk();
    void StartWalk();
    void StopWalk();
    void ShowHand(bool shown);

    int _currentIndex = 0;
    eng::Ref<eng::Camera> _mainCamera;
    eng::Tween _moveTween;
    eng::RoutineHandle _walk;
    bool _hasStopped = false;
};
