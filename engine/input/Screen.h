#pragma once
#include "engine/ui/Rect.h"

namespace eng {

// The size of the screen in pixels: the window's drawable size, or the virtual screen a headless
// run lays its interface out on (540 x 960 unless the command line says otherwise), so screen
// positions mean the same in both modes. It belongs to the running engine: a new engine starts
// at the default size.
//
// The game is drawn and touched in its play area: the largest 9:16 portrait rectangle centred on
// the screen (the shape of the interface's 1080 x 1920 reference), with bars around it on a screen
// of another shape. Screen positions stay pixels of the whole screen; only the area moves in it.
class Screen {
public:
    static int width();
    static int height();
    // Ignores sizes below one pixel, which a minimised window reports.
    static void SetSize(int width, int height);

    // The play area in screen pixels (origin bottom left).
    static Rect playArea();

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kPlayAspect = 9.0f / 16.0f;

private:
    // The engine service that holds the running engine's size.
    struct Size;
    static Size& S();
};

} // namespace eng
