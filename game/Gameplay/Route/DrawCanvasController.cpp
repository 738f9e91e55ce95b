/*
 * Switches the route drawing's screens and sets the budget fill. Screen changes go through Show,
 * which logs a missing screen and carries on, so one empty reference does not stop the next
 * change.
 */
#include "game/Gameplay/Route/DrawCanvasController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

void DrawCanvasController::ActivateDrawResult(bool result) {
    Show(_drawScreen, false, "drawing");
    Show(result ? _correctPathScreen : _wronPathScreen, true, result ? "correct route" : "wrong route");
}

void DrawCanvasController::ActivateDrawResultTooFar() {
    Show(_tooFarPathScreen, true, "too-far route");
}

void DrawCanvasController::AcivateDrawScrren() {
    Show(_drawScreen, true, "drawing");
}

void DrawCanvasController::UpdatePathCount(float value) {
    // The value is passed on unscaled, so the caller gives a fraction: 0.25 when a quarter of the
    // budget is left.
    if (eng::Image* fill = _pathToDraw.Get())
        fill->SetFillAmount(value);
    else
        eng::Log::Error("DrawCanvasController: no budget fill to show");
}

void DrawCanvasController::Show(const eng::Ref<eng::GameObject>& screen, bool shown, const char* what) {
    if (eng::GameObject* s = screen.Get())
        s->SetActive(shown);
    else
        eng::Log::Error(std::string("DrawCanvasController: the ") + what + " screen is missing");
}
