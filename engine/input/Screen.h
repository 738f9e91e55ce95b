#pragma once

namespace eng {

// The size of the screen in pixels: the window's drawable size, or the virtual screen a headless
// run lays its interface out on (540 x 960 unless the command line says otherwise), so screen
// positions mean the same in both modes.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Ignores sizes below one pixel, which a minimised window reports.
    static void SetSize(int width, int height);
    static void Reset();

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

private:
    static int width_, height_;
};

} // namespace eng
