/*
 * Keeps the screen size in an engine service and fits the play area to it anew on each request, so
 * a resize shows at once.
 */
#include "engine/input/Screen.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/Letterbox.h"

namespace eng {

struct Screen::Size final : EngineSystem {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
};

Screen::Size& Screen::S() {
    return Engine::Get().Service<Size>();
}

int Screen::width() {
    return S().width;
}

int Screen::height() {
    return S().height;
}

void Screen::SetSize(int width, int height) {
    // One bad side rejects both, leaving the old size whole.
    if (width < 1 || height < 1) return;
    S().width = width;
    S().height = height;
}

Rect Screen::playArea() {
    return Letterbox::Fit({static_cast<float>(width()), static_cast<float>(height())}, kPlayAspect);
}

} // namespace eng
