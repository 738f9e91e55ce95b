#include "game/Tutorial/TutorialPathChecker.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Flow/ScreenJson.h"
#include "game/Gameplay/Route/DrawCanvasController.h"
#include "game/Gameplay/Route/PathManager.h"
#include "game/Tutorial/TouchableObject.h"
#include "game/Tutorial/TutorialPathShow.h"

namespace {
// Null means a missing object or a plain one; callers tell the two apart by testing the object
// itself.
TouchableObject* MarkerOn(const eng::Ref<eng::GameObject>& object) {
    return object ? object->GetComponent<TouchableObject>() : nullptr;
}
} // namespace

void TutorialPathChecker::OnFirstFrame() {
    if (_objectsToTouch.empty()) eng::Log::Warning("TutorialPathChecker: no markers to touch; every route stands");
    ResetObjects();
    // An unset hand is looked for on this same object; if there is none, a refusal simply restarts
    // nothing.
    if (!_tutorialPathShow) _tutorialPathShow = GetComponent<TutorialPathShow>();
}

void TutorialPathChecker::ResetObjects() {
    for (const eng::Ref<eng::GameObject>& object : _objectsToTouch) {
        if (!object) continue;
        if (TouchableObject* marker = MarkerOn(object))
            marker->ResetTouch();
        else
            object->SetActive(true);
    }
}

// Missing entries are skipped and cannot fail a route, so an empty list passes. With one missing
// entry, one touched marker and one plain object still active, the result is false.
bool TutorialPathChecker::CheckAllObjectsDeactivated() const {
    for (const eng::Ref<eng::GameObject>& object : _objectsToTouch) {
        if (!object) continue;
        const TouchableObject* marker = MarkerOn(object);
        if (marker ? !marker->IsTouched() : object->activeSelf()) return false;
    }
    return true;
}

void TutorialPathChecker::OnUpdate() {
    const PathManager* path = PathManager::Instance();
    if (!path) return;
    if (!path->IsEndDrawPath()) {
        // The ended route was put aside (REDRAW): the hint starts over for the next one.
        if (_judged) StartOver();
        _judged = false;
        RestoreRefusalLine();
        return;
    }
    if (_judged) return;
    _judged = true;
    // A route the drawing refused already has its own screen and its own redraw.
    if (path->LastResult() != PathManager::Result::Correct) return;
    if (_wrongFar && _wrongFar->activeInHierarchy()) return;
    if (!CheckAllObjectsDeactivated()) Refuse();
}

// The line is read after ActivateDrawResult, so the saved text is what it says once that call is
// done. _lineChanged stops a second refusal from saving this judge's own text as the original.
void TutorialPathChecker::Refuse() {
    ++_refused;
    if (DrawCanvasController* screens = _drawCanvasController.Get())
        screens->ActivateDrawResult(false);
    else
        eng::Log::Error("TutorialPathChecker: no drawing screens to refuse the route on");
    if (eng::GameObject* correct = _correctPathScreen.Get()) correct->SetActive(false);
    // The shared refusal screen's usual cause (ground, closing) is not why this route was refused.
    if (eng::Text* line = _refusalLine.Get(); line && !_missedMarkersText.empty() && !_lineChanged) {
        _drawingsOwnText = line->text;
        line->text = _missedMarkersText;
        _lineChanged = true;
    }
    ResetObjects();
    if (TutorialPathShow* hand = _tutorialPathShow.Get()) hand->RestartRoutine();
}

void TutorialPathChecker::StartOver() {
    ResetObjects();
    // A hand still walking (after a refusal of this judge) goes on where it is.
    if (TutorialPathShow* hand = _tutorialPathShow.Get(); hand && hand->HasStopped()) hand->RestartRoutine();
}

// Called each frame while no route has ended; the flag makes all but the first call after a
// refusal do nothing.
void TutorialPathChecker::RestoreRefusalLine() {
    if (!_lineChanged) return;
    _lineChanged = false;
    if (eng::Text* line = _refusalLine.Get()) line->text = _drawingsOwnText;
}

// "tutorial": "path": markers left untouched, and how many accepted routes were refused.
void TutorialPathChecker::DumpSections(nlohmann::json& root) const {
    nlohmann::json& path = root["tutorial"]["path"];
    nlohmann::json markers = nlohmann::json::array();
    for (const eng::Ref<eng::GameObject>& object : _objectsToTouch) {
        const TouchableObject* marker = MarkerOn(object);
        if (!object) continue;
        // Uses the same touched rule as CheckAllObjectsDeactivated.
        markers.push_back({{"touched", marker ? marker->IsTouched() : !object->activeSelf()},
                           {"shown", object->activeInHierarchy()},
                           {"screen", ScreenJson(object->transform().position())}});
    }
    path["markers"] = std::move(markers);
    path["refused"] = _refused;
}
