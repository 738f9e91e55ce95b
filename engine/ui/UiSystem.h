#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace eng {

class Canvas;

// Takes the interface through the frame: lays it out before drawing, and again at the input step
// when there is a pointer or key to route or that layout no longer holds (a canvas came or went,
// the screen changed), so a quiet frame is laid out once. It is a service of the running engine
// and keeps that engine's canvases; the first canvas (or the first 3D picker) of a run makes it.
class UiSystem final : public EngineSystem {
public:
    static UiSystem& Get();

    // Every canvas made in this engine that still exists, active or not, in creation order.
    std::vector<Canvas*> Canvases();
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(const Canvas* canvas);

    SystemOrder Order() const override { return SystemOrder::Interface; }
    void OnInput() override;
    void OnRender() override;

private:
    // Whether the interface as last laid out before drawing still stands for this input step.
    bool LayoutStillFresh() const;

    // Handles, so a canvas that is gone simply drops out.
    std::vector<Ref<Canvas>> canvases_;
    // Counts canvases added and removed; what it read and the play area at the last layout before
    // drawing tell whether that layout still holds.
    unsigned canvasRevision_ = 0;
    unsigned laidOutRevision_ = 0;
    bool laidOut_ = false;
    Rect laidOutArea_{};
};

} // namespace eng
