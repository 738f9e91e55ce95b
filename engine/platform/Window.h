#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/input/Screen.h"
#include "engine/ui/Rect.h"

namespace eng {

// The desktop window: SDL2 with an OpenGL 3.3 core context, portrait by default.
class Window {
public:
    struct Options {
        std::string title = "Window";
        int width = Screen::kDefaultWidth;
        int height = Screen::kDefaultHeight;
    };
    // Opens the window; the reason when it cannot (no display, no GL 3.3).
    static std::optional<std::string> Open(const Options& options, std::unique_ptr<Window>& out);
    ~Window();

    // Handles the window's events; false once the user asked to quit (close or Escape).
    bool PumpEvents();
    // Clears the window: bars outside the play area (window pixels), the background inside it.
    // Drawing stays cut to the play area until EndFrame.
    void BeginFrame(const Rect& playArea);
    void EndFrame();
    // Waits for the frame to be drawn, then sleeps what is left of it at the given rate, counting
    // from the start of the frame (the end of the previous call). No cap when fps <= 0: it then
    // waits only for the frame before, so at most two frames are ever queued.
    void CapFrameRate(int fps);
    int width() const;
    int height() const;
    // Seconds since the previous call.
    float TakeFrameDelta();

private:
    Window() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
