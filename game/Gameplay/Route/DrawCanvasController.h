#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

// The screens of the route drawing: the instructions while drawing, the three results (accepted,
// refused, started too far from the base) and the remaining length budget as a fill.
class DrawCanvasController : public eng::Component {
public:
    eng::Ref<eng::GameObject> _drawScreen;
    eng::Ref<eng::GameObject> _wronPathScreen;
    eng::Ref<eng::GameObject> _correctPathScreen;
    eng::Ref<eng::GameObject> _tooFarPathScreen;
    // From 1 (the whole budget left) to 0.
    eng::Ref<eng::Image> _pathToDraw;

    // Hides the drawing screen and shows the accepted or the refused screen.
    void ActivateDrawResult(bool result);
    // Shows the too-far screen over the drawing screen, which stays.
    void ActivateDrawResultTooFar();
    void AcivateDrawScrren();
    void UpdatePathCount(float value);

private:
    static void Show(const eng::Ref<eng::GameObject>& screen, bool shown, const char* what);
};
