#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace eng {

class Canvas;

// Takes the interface through the frame: lays it out and hands it the pointer at the input
// step, and lays it out again before drawing. It is a service of the running engine and keeps
// that engine's canvases; the first canvas (or the first 3D picker) of a run makes it.
class UiSystem final : public EngineSystem {
public:
    static UiSystem& Get();

    // Every canvas made in this engine that still exists, active or not, in creation order.
    std::vector<Canvas*> Canvases();
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(const Canvas* canvas);

    void OnInput() override;
    void OnRender() override;

private:
    // Handles, so a canvas that is gone simply drops out.
    std::vector<Ref<Canvas>> canvases_;
};

} // namespace eng
