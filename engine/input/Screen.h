#pragma once

namespace eng {

// The size of the screen in pixels: the window's drawable size, or the virtual screen a headless
// run lays its interface out on (540 x 960 unless the command line says otherwise), so screen
// positions mean the same in both modes. It belongs to the running engine: a new engine starts
// at the default size.
class Screen {
public:
    static int width();
    static int height();
    // Ignores sizes below one pixel, which a minimised window reports.
    static void SetSize(int width, int height);

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

private:
    // The engine service that holds the running engine's size.
    struct Size;
    static Size& S();
};

} // namespace eng
