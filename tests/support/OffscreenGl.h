#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Window.h"

// GL for the render tests, with no display needed: a window on SDL's offscreen video driver (GL
// over EGL) unless SDL_VIDEODRIVER asks for another.
namespace offscreen_gl {

// Opens the window; the reason when this machine has no GL (the test then skips).
std::optional<std::string> Open(int width, int height, std::unique_ptr<eng::Window>& out);
// The same driver for a convoy process a test starts (a shell prefix for its command line).
std::string ProcessPrefix();

} // namespace offscreen_gl
