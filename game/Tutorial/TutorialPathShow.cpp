/*
 * Runs a looping coroutine that tweens a UI hand between the screen positions of world points,
 * while a per-frame check watches for drawing to start. That check stops the coroutine and its
 * tween, hides the hand and latches the stopped flag, so it acts once per walk. RestartRoutine
 * clears the latch and begins again at index 0.
 */
#include "game/Tutorial/TutorialPathShow.h"

#include <nlohmann/json.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/Flow/ScreenJson.h"
#include "game/Gameplay/Route/PathManager.h"

void TutorialPathShow::OnFirstFrame() {
    _mainCamera = eng::Camera::main();
    if (pointerUI && !worldTargets.empty()) StartWalk();
}

void TutorialPathShow::StartWalk() {
    if (worldTargets.empty()) {
        eng::Log::Warning("TutorialPathShow: no guide points to walk between");
        return;
    }
    if (!pointerUI) return;
    ShowHand(true);
    _walk = StartRoutine(Walk());
}

eng::Routine TutorialPathShow::Walk() {
    // The level's camera takes up its view in the late update of the frame it comes in: a move
    // aimed before that would head for where the camera stood before.
    co_await eng::NextFrame{};
    for (;;) {
        // StartWalk turns away an empty list, which would make this modulo divide by zero.
        const eng::GameObject* target = worldTargets[static_cast<size_t>(_currentIndex) % worldTargets.size()].Get();
        eng::RectTransform* hand = pointerUI.Get();
        eng::RectTransform* canvas = canvasTransform ? canvasTransform.Get() : nullptr;
        // Looked up again on each pass while missing, so a camera that appears later is still
        // picked up.
        if (!_mainCamera) _mainCamera = eng::Camera::main();
        if (target && hand && _mainCamera) {
            eng::Vec3 point = target->transform().position();
            point.y += worldOffsetY;
            const eng::Vec3 screen = _mainCamera->WorldToScreenPoint(point);
            const eng::Vec2 local =
                canvas ? canvas->ScreenPointToLocalPoint({screen.x, screen.y}) : eng::Vec2{screen.x, screen.y};
            ShowHand(true);
            _moveTween = eng::Tweens::AnchorPos(*hand, local, moveDuration).SetEase(eng::Ease::InOutSine);
            co_await _moveTween.WaitForCompletion();
        }
        // Outside the check above, so a missing target or camera costs one pause and the loop
        // still yields.
        co_await eng::WaitSeconds{waitDuration};
        // Wraps to the first point: with three targets, index 2 gives (2 + 1) % 3 = 0.
        _currentIndex = (_currentIndex + 1) % static_cast<int>(worldTargets.size());
    }
}

void TutorialPathShow::OnUpdate() {
    if (_hasStopped) return;
    const PathManager* path = PathManager::Instance();
    if (!path || !path->IsStartDrawPath()) return;
    _hasStopped = true;
    StopWalk();
    ShowHand(false);
}

void TutorialPathShow::StopWalk() {
    if (_walk) StopRoutine(_walk);
    _walk = {};
    // The tween is held apart from the routine, so ending the routine alone could leave the hand
    // gliding.
    _moveTween.Kill();
}

void TutorialPathShow::RestartRoutine() {
    // The old walk ends first; otherwise two routines would move the same hand and share one
    // index.
    StopWalk();
    _currentIndex = 0;
    _hasStopped = false;
    StartWalk();
}

void TutorialPathShow::UseAutoPath() {
    StopAllRoutines();
    _walk = {};
    _moveTween.Kill();
    ShowHand(false);
}

void TutorialPathShow::ShowHand(bool shown) {
    if (eng::RectTransform* hand = pointerUI.Get()) hand->gameObject()->SetActive(shown);
}

void TutorialPathShow::OnDestroyed() {
    _moveTween.Kill();
}

// "tutorial": "pathHand": whether the hand walks, the guide point it goes to, and where it is.
void TutorialPathShow::DumpSections(nlohmann::json& root) const {
    nlohmann::json& hand = root["tutorial"]["pathHand"];
    hand["walking"] = IsWalking();
    hand["stopped"] = _hasStopped;
    hand["index"] = _currentIndex;
    const bool shown = pointerUI && pointerUI->gameObject()->activeInHierarchy();
    hand["screen"] = shown ? ScreenJson(*pointerUI) : nlohmann::json(nullptr);
}
