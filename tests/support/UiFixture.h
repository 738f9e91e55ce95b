#pragma once
#include <string>

#include "tests/support/EngineFixture.h"

#include "engine/math/Vec2.h"

namespace eng {
class Canvas;
class GameObject;
class Image;
class RectTransform;
} // namespace eng

// An engine with an overlay canvas laid out for 1080 x 1920 on the 540 x 960 virtual screen
// (half a pixel per canvas unit), and pointer helpers that go through the real input queue.
class UiFixture : public EngineFixture {
protected:
    UiFixture();
    ~UiFixture() override;

    eng::Canvas& canvas() { return *canvas_; }
    // A rectangle under `parent` (the canvas when null) pinned at its centre.
    eng::RectTransform* Rect(const std::string& name, eng::Vec2 pos, eng::Vec2 size, eng::GameObject* parent = nullptr);
    // The same with an image, which the pointer can hit.
    eng::Image* Panel(const std::string& name, eng::Vec2 pos, eng::Vec2 size, eng::GameObject* parent = nullptr);

    // Pointer actions at screen pixels; each runs one frame so the event system sees them.
    void Press(eng::Vec2 screen);
    void MoveTo(eng::Vec2 screen);
    void Release(eng::Vec2 screen);
    void Tap(eng::Vec2 screen);
    // Press at `from`, move there in `steps` frames, release at `to`.
    void DragAcross(eng::Vec2 from, eng::Vec2 to, int steps = 4);

private:
    eng::Canvas* canvas_ = nullptr;
};
