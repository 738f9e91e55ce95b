#include "engine/input/Screen.h"

#include "engine/input/Letterbox.h"

namespace eng {

int Screen::width_ = Screen::kDefaultWidth;
int Screen::height_ = Screen::kDefaultHeight;

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) return;
    width_ = width;
    height_ = height;
}

void Screen::Reset() {
    width_ = kDefaultWidth;
    height_ = kDefaultHeight;
}

Rect Screen::playArea() {
    return Letterbox::Fit({static_cast<float>(width_), static_cast<float>(height_)}, kPlayAspect);
}

} // namespace eng
